# The gauge controls and the SVG widget kit under them. Rendered images go to
# KV_GAUGES_SHOTS (empty: none are kept).
set(KV_GAUGES_SHOTS "/tmp/team/shots" CACHE PATH "Where the gauge tests save their images")
set(KV_GAUGES_SUPPORT
    ${CMAKE_SOURCE_DIR}/tests/support/ControlsTestSupport.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/FakeChannelHost.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/GaugesTestSupport.cpp
    ${CMAKE_SOURCE_DIR}/Controls/XmlControl.cpp)

kv_add_test(gauges_widgets_test
    SOURCES ${CMAKE_SOURCE_DIR}/tests/gauges_car_test.cpp
            ${CMAKE_SOURCE_DIR}/tests/gauges_kit_test.cpp
            ${CMAKE_SOURCE_DIR}/Controls/XmlQCarGauge.cpp
            ${CMAKE_SOURCE_DIR}/Controls/XmlQGauge.cpp
            ${CMAKE_SOURCE_DIR}/Controls/XmlQSwitch.cpp
            ${KV_GAUGES_SUPPORT}
    LIBS kvsvgkit kvwin32 Qt5::Test
    LABELS gauges
    ENV "KV_SHOTS_DIR=${KV_GAUGES_SHOTS}")
target_include_directories(gauges_widgets_test PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
