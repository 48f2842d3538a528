# The scripting panel: exports and commands through the loaded plug-in, and
# the navigator, page views and panel built from the plug-in's own objects.
add_library(kv_panel_testkit STATIC
    ${CMAKE_CURRENT_LIST_DIR}/panel_support.cpp
    ${CMAKE_CURRENT_LIST_DIR}/panel_support.h)
target_include_directories(kv_panel_testkit PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(kv_panel_testkit PUBLIC kv_test_support kvhostsim kvwin32 GTest::gtest)

# A test main with the one Qt application object the panel needs.
add_library(kv_panel_main STATIC ${CMAKE_CURRENT_LIST_DIR}/panel_main.cpp)
target_link_libraries(kv_panel_main PUBLIC GTest::gtest Qt5::Widgets)

# The demo in the simulator's target, for the panel's and the end-to-end tests.
add_library(kv_demo_testkit STATIC
    ${CMAKE_CURRENT_LIST_DIR}/demo_support.cpp
    ${CMAKE_CURRENT_LIST_DIR}/demo_support.h)
target_include_directories(kv_demo_testkit PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(kv_demo_testkit PUBLIC kv_simulated_target kvhostsim kvwin32 Qt5::Widgets)

# The plug-in's code linked into the test itself, for what the library does
# not export.
set(KV_PANEL_INSIDE_LIBS
    kv_panel_testkit kv_panel_main kvhostsim ${KV_SCRIPTORA_MODULES})

foreach(_test panel_navigator_test panel_dialog_test)
    kv_add_test(${_test}
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/${_test}.cpp
        LIBS ${KV_PANEL_INSIDE_LIBS}
        LABELS panel)
endforeach()

foreach(_test panel_exports_test panel_commands_test)
    kv_add_test(${_test}
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/${_test}.cpp
        LIBS kv_panel_testkit kv_panel_main kvhostsim Qt5::Widgets
        LABELS panel)
    add_dependencies(${_test} ScriptoraPanel)
endforeach()

kv_add_test(panel_demo_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/panel_demo_test.cpp
    LIBS kv_panel_testkit kv_demo_testkit kv_panel_main kvhostsim Qt5::Widgets
    LABELS panel)
add_dependencies(panel_demo_test ScriptoraPanel)
