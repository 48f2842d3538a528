# The control classes, built from their own sources with test doubles for the
# script runner, the panel owner and the host pointers.
set(KV_CONTROLS_TEST_CONTROLS
    XmlControl ValueScale EditColours ControlAttributes
    XmlQButton XmlQCheckBox XmlRadioBtn XmlQComboBox XmlQText XmlQGroupBox XmlQTable
    XmlQDial XmlQSlider XmlQSpinBox XmlQEdit XmlQRichTextEdit XmlQLCD XmlQProgressBar)
set(KV_CONTROLS_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/support/ControlsTestSupport.cpp
    ${CMAKE_CURRENT_LIST_DIR}/support/ControlsTestSupport.h
    ${CMAKE_CURRENT_LIST_DIR}/support/FakeChannelHost.cpp
    ${CMAKE_CURRENT_LIST_DIR}/support/FakeChannelHost.h)
foreach(_control IN LISTS KV_CONTROLS_TEST_CONTROLS)
    list(APPEND KV_CONTROLS_TEST_SOURCES
        ${CMAKE_SOURCE_DIR}/Controls/${_control}.cpp ${CMAKE_SOURCE_DIR}/Controls/${_control}.h)
endforeach()

add_library(kv_controls_testkit STATIC ${KV_CONTROLS_TEST_SOURCES})
target_include_directories(kv_controls_testkit PUBLIC ${CMAKE_CURRENT_LIST_DIR}/support)
target_link_libraries(kv_controls_testkit PUBLIC kv_includes kvwin32 GTest::gtest Qt5::Test)

kv_add_test(controls_framework_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/controls_framework_test.cpp
    LIBS kv_controls_testkit kvhostsim)
kv_add_test(controls_events_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/controls_events_test.cpp
    LIBS kv_controls_testkit)
kv_add_test(controls_simple_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/controls_simple_test.cpp
    LIBS kv_controls_testkit)
kv_add_test(controls_value_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/controls_value_test.cpp
    LIBS kv_controls_testkit)
kv_add_test(controls_factory_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/controls_factory_test.cpp
            ${CMAKE_SOURCE_DIR}/Controls/ControlFactory.cpp
            ${CMAKE_SOURCE_DIR}/Controls/XmlQSwitch.cpp
            ${CMAKE_SOURCE_DIR}/Controls/XmlQGauge.cpp
            ${CMAKE_SOURCE_DIR}/Controls/XmlQCarGauge.cpp
            ${CMAKE_SOURCE_DIR}/Controls/XmlQmlCarGauge.cpp
            ${CMAKE_CURRENT_LIST_DIR}/support/GaugesTestSupport.cpp
    LIBS kv_controls_testkit kvsvgkit)
