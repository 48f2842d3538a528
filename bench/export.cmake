# A script's widget export through the built scripting plug-in, against a
# blocking queued call and a plain ctypes call from the same script.
if(TARGET ScriptoraPanel)
    add_library(kv_export_bench_anchor SHARED ${CMAKE_CURRENT_LIST_DIR}/export_bench_anchor.cpp)
    target_link_libraries(kv_export_bench_anchor PRIVATE Qt5::Core)
    add_executable(export_bench ${CMAKE_CURRENT_LIST_DIR}/export_bench.cpp)
    target_compile_definitions(export_bench PRIVATE
        KV_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
        KV_SCRIPTORA_PANEL="$<TARGET_FILE:ScriptoraPanel>"
        KV_EXPORT_BENCH_ANCHOR="$<TARGET_FILE:kv_export_bench_anchor>")
    target_link_libraries(export_bench PRIVATE
        kv_bench_figures kv_test_support kvhostsim kvwin32 kv_export_bench_anchor Qt5::Widgets
        ${CMAKE_DL_LIBS})
    add_dependencies(export_bench ScriptoraPanel)
    add_custom_target(run_export_bench
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:export_bench>
        DEPENDS export_bench
        USES_TERMINAL)
endif()
