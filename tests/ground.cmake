# The platform layer's registry, folders and process lookups; the frame's
# entry points and lookups; the recording host; the built plug-ins.
set(KV_GROUND_TEST_DIR ${CMAKE_CURRENT_LIST_DIR})

kv_add_test(ground_platform_test
    SOURCES ${KV_GROUND_TEST_DIR}/ground_platform_test.cpp
    LIBS kvwin32 GTest::gtest_main)

kv_add_test(ground_interfaces_test
    SOURCES ${KV_GROUND_TEST_DIR}/ground_interfaces_test.cpp
    LIBS kv_host_api GTest::gtest_main)

kv_add_test(ground_hostsim_test
    SOURCES ${KV_GROUND_TEST_DIR}/ground_hostsim_test.cpp
    LIBS kvhostsim kvwin32 GTest::gtest_main)

# The frame's shared code and the scripting frame's layout folder lookup,
# linked so that the library-wide state can be read directly, under the
# test's own module state.
add_library(kv_ground_frame STATIC ${KV_GROUND_TEST_DIR}/ground/GroundModuleState.cpp)
target_include_directories(kv_ground_frame PUBLIC ${KV_GROUND_TEST_DIR})
target_link_libraries(kv_ground_frame PUBLIC
    kv_frame_shared kv_plugin_app kv_scriptora_globals kv_test_support kvmfc kvwin32)

kv_add_test(ground_lookups_test
    SOURCES ${KV_GROUND_TEST_DIR}/ground_lookups_test.cpp
    LIBS kv_ground_frame kvhostsim GTest::gtest_main)
# The application object is made when the objects load: keep them all.
target_link_options(ground_lookups_test PRIVATE
    -Wl,--whole-archive $<TARGET_FILE:kv_ground_frame> -Wl,--no-whole-archive)

kv_add_test(ground_qtsetup_test
    SOURCES ${KV_GROUND_TEST_DIR}/ground_qtsetup_test.cpp
    LIBS kv_ground_frame GTest::gtest_main)
kv_add_test(ground_qtreuse_test
    SOURCES ${KV_GROUND_TEST_DIR}/ground_qtsetup_test.cpp
    LIBS kv_ground_frame GTest::gtest_main)
target_compile_definitions(ground_qtreuse_test PRIVATE KV_EXISTING_APPLICATION)

foreach(_test ground_plugins_test ground_preinit_test)
    kv_add_test(${_test}
        SOURCES ${KV_GROUND_TEST_DIR}/${_test}.cpp
        LIBS kv_test_support kvhostsim kvwin32)
    add_dependencies(${_test} ScriptoraPanel PagesmithPanel)
endforeach()

if(TARGET kvhost)
    add_test(NAME ground_hostapp_test
        COMMAND ${CMAKE_COMMAND}
            -DKVHOST=$<TARGET_FILE:kvhost>
            -DSHOT=${CMAKE_BINARY_DIR}/tests/ground_hostapp.png
            -DDOCS=${CMAKE_BINARY_DIR}/tests/ground_docs
            -P ${KV_GROUND_TEST_DIR}/ground/hostapp_smoke.cmake)
    set_tests_properties(ground_hostapp_test PROPERTIES
        TIMEOUT 120
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software")
    add_test(NAME ground_hostapp_options_test
        COMMAND ${CMAKE_COMMAND} -DKVHOST=$<TARGET_FILE:kvhost>
            -P ${KV_GROUND_TEST_DIR}/ground/hostapp_options.cmake)
    set_tests_properties(ground_hostapp_options_test PROPERTIES TIMEOUT 120)
endif()
