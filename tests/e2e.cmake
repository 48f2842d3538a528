# End to end: the built plug-in in the recording host, its panel opened on a
# layout of our own whose scripts drive the controls through the exports.
kv_add_test(e2e_scripts_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/e2e_scripts_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/e2e_every_export.cpp ${CMAKE_CURRENT_LIST_DIR}/e2e_every_export.h
    LIBS kv_panel_testkit kv_panel_main kvhostsim Qt5::Widgets
    # Also in the runner's ThreadSanitizer run: it hands script calls over.
    LABELS e2e runner
    ENV "TSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/runner-tsan.supp")
add_dependencies(e2e_scripts_test ScriptoraPanel)
# It calls every export of the loaded plug-in by the tables' declarations:
# the exports' headers, not their objects.
target_include_directories(e2e_scripts_test PRIVATE
    $<TARGET_PROPERTY:kv_scriptapi,INTERFACE_INCLUDE_DIRECTORIES>)

kv_add_test(e2e_demo_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/e2e_demo_test.cpp
    LIBS kv_panel_testkit kv_demo_testkit kv_panel_main kvhostsim Qt5::Widgets
    LABELS e2e)
add_dependencies(e2e_demo_test ScriptoraPanel)
