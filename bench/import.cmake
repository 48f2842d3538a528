# The designer's import of one page file holding many controls; it needs the
# designer's widgets on the frame's shared code that the tests build.
if(TARGET kv_dialogs_frame)
    add_executable(import_bench
        ${CMAKE_CURRENT_LIST_DIR}/import_bench.cpp
        ${CMAKE_SOURCE_DIR}/tests/designer_import_writer.cpp
        ${CMAKE_SOURCE_DIR}/tests/designer_import_writer.h)
    target_include_directories(import_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(import_bench PRIVATE kv_dialogs_frame kvhostsim Qt5::Widgets Qt5::Xml)
endif()
