# The runner's tests load a stand-in for the scripting plug-in: the runner's
# modules and a few test controls, under the plug-in's own name, so that the
# scripts reach it with ctypes.CDLL("libScriptoraPanel.so") like in the host.
set(KV_RUNNER_PLUGIN_DIR ${CMAKE_BINARY_DIR}/tests/runner-plugin)
# The runner is a module of the scripting frame apart from its panel, which
# the stand-in leaves out.
add_library(kv_runner_plugin SHARED ${CMAKE_CURRENT_LIST_DIR}/runner_hooks.cpp)
set_target_properties(kv_runner_plugin PROPERTIES
    OUTPUT_NAME ScriptoraPanel
    LIBRARY_OUTPUT_DIRECTORY ${KV_RUNNER_PLUGIN_DIR})
target_link_libraries(kv_runner_plugin PRIVATE
    kv_script_runner kv_scriptora_globals kv_debugger_view kv_gui_call kv_frame_shared kv_plugin_app
    kv_templates_sp kvmfc kvqtwinmigrate kvwin32 Python3::Python)
target_link_options(kv_runner_plugin PRIVATE -Wl,--no-undefined -Wl,--exclude-libs,ALL)

# Both tests load the stand-in and run the scripts kept for them.
set(KV_RUNNER_TEST_ENV
    "KV_RUNNER_PLUGIN=${KV_RUNNER_PLUGIN_DIR}/libScriptoraPanel.so"
    "KV_RUNNER_SCRIPTS=${CMAKE_SOURCE_DIR}/tests/scripts/runner"
    "TSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/runner-tsan.supp")

kv_add_test(runner_engine_test
    SOURCES ${CMAKE_SOURCE_DIR}/tests/runner_engine_test.cpp
            ${CMAKE_SOURCE_DIR}/tests/runner_fixture.h
    LIBS kv_test_support kvwin32 Qt5::Widgets ${CMAKE_DL_LIBS}
    LABELS runner
    ENV ${KV_RUNNER_TEST_ENV})
add_dependencies(runner_engine_test kv_runner_plugin)

kv_add_test(runner_debugger_test
    SOURCES ${CMAKE_SOURCE_DIR}/tests/runner_debugger_test.cpp
            ${CMAKE_SOURCE_DIR}/tests/runner_fixture.h
    LIBS kv_test_support kvhostsim kvwin32 Qt5::Widgets ${CMAKE_DL_LIBS}
    LABELS runner
    ENV ${KV_RUNNER_TEST_ENV})
add_dependencies(runner_debugger_test kv_runner_plugin)
