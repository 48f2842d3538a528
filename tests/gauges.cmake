# The gauge controls and the SVG widget kit under them. Rendered images go to
# KV_GAUGES_SHOTS (empty: none are kept).
set(KV_GAUGES_SHOTS "/tmp/team/shots" CACHE PATH "Where the gauge tests save their images")
kv_add_test(gauges_widgets_test
    SOURCES ${CMAKE_SOURCE_DIR}/tests/gauges_car_test.cpp
            ${CMAKE_SOURCE_DIR}/tests/gauges_kit_test.cpp
    LIBS kv_controls_testkit kvsvgkit
    LABELS gauges
    ENV "KV_SHOTS_DIR=${KV_GAUGES_SHOTS}")

# Qt Quick windows can only be grabbed on a platform with real backing stores:
# the scene test runs under Xvfb when it is there.
find_program(KV_XVFB_RUN xvfb-run)
add_executable(gauges_qml_test ${CMAKE_SOURCE_DIR}/tests/gauges_qml_test.cpp)
target_link_libraries(gauges_qml_test PRIVATE kv_controls_testkit kvsvgkit GTest::gtest GTest::gmock)
set(_kv_qml_env "QT_QUICK_BACKEND=software;KV_SOURCE_DIR=${CMAKE_SOURCE_DIR};KV_SHOTS_DIR=${KV_GAUGES_SHOTS}")
if(KV_XVFB_RUN)
    add_test(NAME gauges_qml_test
        COMMAND ${KV_XVFB_RUN} -a -s "-screen 0 1024x768x24" $<TARGET_FILE:gauges_qml_test>)
    list(APPEND _kv_qml_env "QT_QPA_PLATFORM=xcb")
else()
    add_test(NAME gauges_qml_test COMMAND gauges_qml_test)
    list(APPEND _kv_qml_env "QT_QPA_PLATFORM=offscreen")
endif()
set_tests_properties(gauges_qml_test PROPERTIES
    TIMEOUT 120 LABELS gauges ENVIRONMENT "${_kv_qml_env}")

# The simulator on the demo, headless, with no Qt Quick backend chosen.
if(TARGET kvhost)
    add_test(NAME gauges_qml_host_test
        COMMAND ${CMAKE_COMMAND}
            -DKVHOST=$<TARGET_FILE:kvhost>
            -DSHOTS=${CMAKE_BINARY_DIR}/tests
            -P ${CMAKE_SOURCE_DIR}/tests/gauges/headless_host.cmake)
    set_tests_properties(gauges_qml_host_test PROPERTIES TIMEOUT 200 LABELS gauges)
endif()
