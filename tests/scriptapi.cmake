# The script widget exports, called directly on pages of real controls placed
# in the live-layout table. Beside the exports and the controls only the
# table and the GUI hand-over come from the frame; the controls' test doubles
# stand in for the script runner and the host.
add_library(kv_scriptapi_testkit STATIC
    ${CMAKE_CURRENT_LIST_DIR}/scriptapi_fixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scriptapi_fixture.h)
target_include_directories(kv_scriptapi_testkit PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(kv_scriptapi_testkit PUBLIC
    kv_live_layout kv_gui_call kv_controls_testkit kvmfc kvwin32 GTest::gtest)
set(KV_SCRIPTAPI_INSIDE_LIBS kv_scriptapi kvsvgkit)

kv_add_test(scriptapi_template_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/scriptapi_template_test.cpp
    LIBS kv_scriptapi_testkit ${KV_SCRIPTAPI_INSIDE_LIBS}
    LABELS scriptapi)

foreach(_family buttons values texts tables)
    kv_add_test(scriptapi_${_family}_test
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/scriptapi_${_family}_test.cpp
        LIBS kv_scriptapi_testkit ${KV_SCRIPTAPI_INSIDE_LIBS}
        LABELS scriptapi)
endforeach()

kv_add_test(scriptapi_names_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/scriptapi_names_test.cpp
    LIBS GTest::Main ${CMAKE_DL_LIBS}
    LABELS scriptapi)
add_dependencies(scriptapi_names_test ScriptoraPanel PagesmithPanel)

# The exports on the panel built from the plug-in's own objects.
kv_add_test(scriptapi_panel_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/scriptapi_panel_test.cpp
    LIBS kv_panel_testkit kv_panel_main kvhostsim ${KV_SCRIPTORA_MODULES}
    LABELS scriptapi)

# The export generator on tables of its own.
kv_add_test(export_tables_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/export_tables_test.cpp
    LIBS GTest::Main Qt5::Core
    LABELS scriptapi)
target_compile_definitions(export_tables_test PRIVATE KV_EXPORT_NAMES="$<TARGET_FILE:kv_export_names>")
add_dependencies(export_tables_test kv_export_names)
