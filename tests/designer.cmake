# The page designer: canvases, placed controls and their property trees, the
# designer window, export and import, and the older designer's differences.
set(KV_DESIGNER_TEST_DIR ${CMAKE_CURRENT_LIST_DIR})

# The designer's widgets with what they take from the frame; the dialog, the
# globals and the fixture come from kv_dialogs_frame.
add_library(kv_designer_widgets STATIC
    ${CMAKE_SOURCE_DIR}/Dialog/DesignerPrompts.cpp
    ${CMAKE_SOURCE_DIR}/Dialog/DesignerPrompts.h
    ${CMAKE_SOURCE_DIR}/Dialog/DesignerVariant.h
    ${CMAKE_SOURCE_DIR}/Dialog/DragWidget.cpp
    ${CMAKE_SOURCE_DIR}/Dialog/DragWidget.h
    ${CMAKE_SOURCE_DIR}/Dialog/ExportComponent.cpp
    ${CMAKE_SOURCE_DIR}/Dialog/ExportComponent.h
    ${CMAKE_SOURCE_DIR}/Dialog/ExportDialogOpening.cpp
    ${CMAKE_SOURCE_DIR}/Dialog/ExportDialogOpening.h
    ${CMAKE_SOURCE_DIR}/Dialog/ExportWidget.cpp
    ${CMAKE_SOURCE_DIR}/Dialog/ExportWidget.h
    ${CMAKE_SOURCE_DIR}/Dialog/StagedFiles.cpp
    ${CMAKE_SOURCE_DIR}/Dialog/StagedFiles.h
    ${CMAKE_SOURCE_DIR}/frame/common/ModelId.cpp)
target_link_libraries(kv_designer_widgets PUBLIC kv_includes kv_layout kvmfc kvqtwinmigrate kvwin32)

foreach(_test designer_canvas_test designer_files_test designer_window_test designer_older_test
        designer_export_test)
    kv_add_test(${_test}
        SOURCES ${KV_DESIGNER_TEST_DIR}/${_test}.cpp
                ${KV_DESIGNER_TEST_DIR}/designer_support.cpp
                ${KV_DESIGNER_TEST_DIR}/designer_support.h
                ${KV_DESIGNER_TEST_DIR}/designer_import_writer.cpp
                ${KV_DESIGNER_TEST_DIR}/designer_import_writer.h
                ${CMAKE_SOURCE_DIR}/resources/scriptora/scriptora_icons.qrc
        LIBS kv_dialogs_frame kv_designer_widgets
        ENV "KV_SHOTS_DIR=/tmp/team/shots")
    target_link_options(${_test} PRIVATE
        -Wl,--whole-archive $<TARGET_FILE:kv_dialogs_frame> -Wl,--no-whole-archive)
endforeach()

kv_add_test(designer_plugin_test
    SOURCES ${KV_DESIGNER_TEST_DIR}/designer_plugin_test.cpp
            ${KV_DESIGNER_TEST_DIR}/plugin_support.cpp
            ${KV_DESIGNER_TEST_DIR}/plugin_support.h
    LIBS kvhostsim kvwin32 Qt5::Widgets)
add_dependencies(designer_plugin_test PagesmithPanel ScriptoraPanel)
