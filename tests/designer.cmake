# The page designer: canvases, placed controls and their property trees, the
# designer window, export and import, and the older designer's differences.
set(KV_DESIGNER_TEST_DIR ${CMAKE_CURRENT_LIST_DIR})

# The designer's widgets, its dialog and the frame's shared code come from
# kv_dialogs_frame, with the dialogs' fixture.
foreach(_test designer_canvas_test designer_files_test designer_window_test designer_older_test
        designer_export_test)
    kv_add_test(${_test}
        SOURCES ${KV_DESIGNER_TEST_DIR}/${_test}.cpp
                ${KV_DESIGNER_TEST_DIR}/designer_support.cpp
                ${KV_DESIGNER_TEST_DIR}/designer_support.h
                ${KV_DESIGNER_TEST_DIR}/designer_import_writer.cpp
                ${KV_DESIGNER_TEST_DIR}/designer_import_writer.h
        LIBS kv_dialogs_frame
        ENV "KV_SHOTS_DIR=/tmp/team/shots")
    target_link_options(${_test} PRIVATE
        -Wl,--whole-archive $<TARGET_FILE:kv_dialogs_frame> -Wl,--no-whole-archive)
endforeach()

kv_add_test(designer_plugin_test
    SOURCES ${KV_DESIGNER_TEST_DIR}/designer_plugin_test.cpp
            ${KV_DESIGNER_TEST_DIR}/plugin_support.cpp
            ${KV_DESIGNER_TEST_DIR}/plugin_support.h
    LIBS kv_test_support kvhostsim kvwin32 Qt5::Widgets)
add_dependencies(designer_plugin_test PagesmithPanel ScriptoraPanel)
