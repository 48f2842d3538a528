# The control classes, linked from their module, with test doubles for the
# frame they reach (script runner, panel owner, host objects) and the host.
add_library(kv_controls_testkit STATIC
    ${CMAKE_CURRENT_LIST_DIR}/support/ControlsTestSupport.cpp
    ${CMAKE_CURRENT_LIST_DIR}/support/ControlsTestSupport.h
    ${CMAKE_CURRENT_LIST_DIR}/support/FakeChannelHost.cpp
    ${CMAKE_CURRENT_LIST_DIR}/support/FakeChannelHost.h
    ${CMAKE_CURRENT_LIST_DIR}/support/GaugesTestSupport.cpp
    ${CMAKE_CURRENT_LIST_DIR}/support/GaugesTestSupport.h)
target_include_directories(kv_controls_testkit PUBLIC ${CMAKE_CURRENT_LIST_DIR}/support)
target_link_libraries(kv_controls_testkit PUBLIC
    kv_test_support kv_controls kv_layout kv_frame_common kvwin32 GTest::gtest Qt5::Test)
# The skins register themselves when the kit's objects load, which an archive
# would leave out: each test links the kit's objects itself.
target_link_libraries(kv_controls_testkit INTERFACE kvsvgkit)

kv_add_test(controls_framework_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/controls_framework_test.cpp
    LIBS kv_controls_testkit kvsvgkit kvhostsim)
foreach(_test controls_events_test controls_simple_test controls_value_test controls_factory_test)
    kv_add_test(${_test}
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/${_test}.cpp
        LIBS kv_controls_testkit kvsvgkit)
endforeach()
