# The designer's import of one page file holding many controls; it needs the
# designer's widgets on the frame's shared code that the tests build.
if(TARGET kv_dialogs_frame)
    add_executable(import_bench ${CMAKE_CURRENT_LIST_DIR}/import_bench.cpp)
    target_link_libraries(import_bench PRIVATE
        kv_dialogs_frame kv_test_support kvhostsim Qt5::Widgets Qt5::Xml)
endif()
