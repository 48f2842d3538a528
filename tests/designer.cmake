# The page designer: canvases, placed controls and their property trees, the
# designer window, export and import, the older designer's differences, and both
# designers side by side where they differ.
set(KV_DESIGNER_TEST_DIR ${CMAKE_CURRENT_LIST_DIR})

# The designer's widgets, its dialog and the frame's shared code come from
# kv_dialogs_frame, with the dialogs' fixture.
add_library(kv_designer_testkit STATIC
    ${KV_DESIGNER_TEST_DIR}/designer_support.cpp
    ${KV_DESIGNER_TEST_DIR}/designer_support.h)
target_include_directories(kv_designer_testkit PUBLIC ${KV_DESIGNER_TEST_DIR})
target_link_libraries(kv_designer_testkit PUBLIC kv_dialogs_frame kv_test_support)

foreach(_test designer_canvas_test designer_files_test designer_window_test designer_older_test
        designer_export_test designer_variants_test)
    kv_add_test(${_test}
        SOURCES ${KV_DESIGNER_TEST_DIR}/${_test}.cpp
        LIBS kv_designer_testkit
        ENV "KV_SHOTS_DIR=/tmp/team/shots")
    target_link_options(${_test} PRIVATE
        -Wl,--whole-archive $<TARGET_FILE:kv_dialogs_frame> -Wl,--no-whole-archive)
endforeach()

kv_add_test(designer_plugin_test
    SOURCES ${KV_DESIGNER_TEST_DIR}/designer_plugin_test.cpp
    LIBS kv_plugin_testkit kv_test_support kvhostsim kvwin32 Qt5::Widgets)
add_dependencies(designer_plugin_test PagesmithPanel ScriptoraPanel)
