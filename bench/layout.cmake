add_executable(layout_bench ${CMAKE_CURRENT_LIST_DIR}/layout_bench.cpp)
target_link_libraries(layout_bench PRIVATE kv_bench_figures kv_layout kvwin32 Qt5::Core Qt5::Xml)
add_custom_target(run_layout_bench
    COMMAND $<TARGET_FILE:layout_bench>
    DEPENDS layout_bench
    USES_TERMINAL)
