# Dialog hosting: the system layer's windows, messages, hooks and key input,
# the framework's dialogs, the hosted-dialog protocol, the About boxes.
set(KV_DIALOGS_TEST_DIR ${CMAKE_CURRENT_LIST_DIR})

# The dialogs of both plug-ins on the frame's shared code, with the fixture's
# own module state and application object.
add_library(kv_dialogs_frame STATIC
    ${KV_DIALOGS_TEST_DIR}/dialogs_support.cpp
    ${KV_DIALOGS_TEST_DIR}/dialogs_support.h)
target_link_libraries(kv_dialogs_frame PUBLIC
    kv_frame_shared kv_pagesmith_menu kv_designer_dialog kv_designer_widgets kv_templates kv_templates_sp
    kv_layout kv_test_support kvmfc kvqtwinmigrate kvwin32 kvhostsim GTest::gtest)
target_include_directories(kv_dialogs_frame PUBLIC ${KV_DIALOGS_TEST_DIR})

foreach(_test dialogs_protocol_test dialogs_faces_test dialogs_window_test)
    kv_add_test(${_test}
        SOURCES ${KV_DIALOGS_TEST_DIR}/${_test}.cpp
        LIBS kv_dialogs_frame)
    # The dialog templates register themselves when their objects load.
    target_link_options(${_test} PRIVATE
        -Wl,--whole-archive $<TARGET_FILE:kv_dialogs_frame> -Wl,--no-whole-archive)
endforeach()

# What the tests of the built plug-ins share.
add_library(kv_plugin_testkit STATIC
    ${KV_DIALOGS_TEST_DIR}/plugin_support.cpp
    ${KV_DIALOGS_TEST_DIR}/plugin_support.h)
target_include_directories(kv_plugin_testkit PUBLIC ${KV_DIALOGS_TEST_DIR})
target_link_libraries(kv_plugin_testkit PUBLIC kvwin32 Qt5::Widgets)

kv_add_test(dialogs_about_test
    SOURCES ${KV_DIALOGS_TEST_DIR}/dialogs_about_test.cpp
    LIBS kv_plugin_testkit kvhostsim kvwin32 Qt5::Widgets
    ENV "KV_SHOTS_DIR=/tmp/team/shots")
add_dependencies(dialogs_about_test ScriptoraPanel PagesmithPanel)

kv_add_test(dialogs_about_first_test
    SOURCES ${KV_DIALOGS_TEST_DIR}/dialogs_about_first_test.cpp
    LIBS kv_plugin_testkit kvhostsim kvwin32 Qt5::Widgets GTest::gtest_main)
add_dependencies(dialogs_about_first_test ScriptoraPanel PagesmithPanel)
