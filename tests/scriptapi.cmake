# The script widget exports, called directly on pages of real controls placed
# in the live-layout table.
set(KV_SCRIPTAPI_INSIDE_LIBS
    kv_frame_sp kv_layout kv_controls kv_dialog_sp kv_scriptapi
    kvsvgkit kvmfc kvqtwinmigrate kvwin32 Python3::Python Qt5::Widgets)

add_library(kv_scriptapi_testkit STATIC
    ${CMAKE_CURRENT_LIST_DIR}/scriptapi_fixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scriptapi_fixture.h)
target_include_directories(kv_scriptapi_testkit PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(kv_scriptapi_testkit PUBLIC kv_includes GTest::gtest)

kv_add_test(scriptapi_template_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/scriptapi_template_test.cpp
    LIBS kv_scriptapi_testkit ${KV_SCRIPTAPI_INSIDE_LIBS}
    LABELS scriptapi)

foreach(_family buttons values)
    kv_add_test(scriptapi_${_family}_test
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/scriptapi_${_family}_test.cpp
        LIBS kv_scriptapi_testkit ${KV_SCRIPTAPI_INSIDE_LIBS}
        LABELS scriptapi)
endforeach()
