# The scripting panel: exports and commands through the loaded plug-in, and
# the navigator, page views and panel built from the plug-in's own objects.
add_library(kv_panel_testkit STATIC
    ${CMAKE_CURRENT_LIST_DIR}/panel_layout_writer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/panel_layout_writer.h
    ${CMAKE_CURRENT_LIST_DIR}/panel_support.cpp
    ${CMAKE_CURRENT_LIST_DIR}/panel_support.h)
target_include_directories(kv_panel_testkit PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(kv_panel_testkit PUBLIC kv_test_support kvhostsim kvwin32 GTest::gtest)

# The plug-in's code linked into the test itself, for what the library does
# not export.
set(KV_PANEL_INSIDE_LIBS
    kv_panel_testkit kvhostsim ${KV_SCRIPTORA_MODULES})

kv_add_test(panel_navigator_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/panel_navigator_test.cpp ${CMAKE_CURRENT_LIST_DIR}/panel_main.cpp
            ${CMAKE_CURRENT_LIST_DIR}/panel_host_globals.cpp
    LIBS ${KV_PANEL_INSIDE_LIBS}
    LABELS panel)

kv_add_test(panel_exports_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/panel_exports_test.cpp ${CMAKE_CURRENT_LIST_DIR}/panel_main.cpp
    LIBS kv_panel_testkit kvhostsim Qt5::Widgets
    LABELS panel)
add_dependencies(panel_exports_test ScriptoraPanel)

kv_add_test(panel_dialog_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/panel_dialog_test.cpp ${CMAKE_CURRENT_LIST_DIR}/panel_main.cpp
            ${CMAKE_CURRENT_LIST_DIR}/panel_host_globals.cpp
    LIBS ${KV_PANEL_INSIDE_LIBS}
    LABELS panel)

kv_add_test(panel_commands_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/panel_commands_test.cpp ${CMAKE_CURRENT_LIST_DIR}/panel_main.cpp
    LIBS kv_panel_testkit kvhostsim Qt5::Widgets
    LABELS panel)
add_dependencies(panel_commands_test ScriptoraPanel)

kv_add_test(panel_demo_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/panel_demo_test.cpp ${CMAKE_CURRENT_LIST_DIR}/panel_main.cpp
            ${CMAKE_CURRENT_LIST_DIR}/demo_support.cpp ${CMAKE_CURRENT_LIST_DIR}/demo_support.h
    LIBS kv_panel_testkit kv_simulated_target kvhostsim Qt5::Widgets
    LABELS panel)
add_dependencies(panel_demo_test ScriptoraPanel)
