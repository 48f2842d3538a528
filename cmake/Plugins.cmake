# The two plug-ins, each assembled from per-folder object libraries. The frame
# code both share is compiled once per plug-in so that each keeps its own state.

kv_object_library(kv_layout DIRS layout)
kv_object_library(kv_controls DIRS Controls LIBS kvsvgkit)
kv_object_library(kv_dialog_sp DIRS Dialog)
kv_object_library(kv_scriptapi DIRS scriptapi)
kv_object_library(kv_frame_sp DIRS frame frame/common resources/common resources/scriptora
    DEFINES KV_SCRIPTORA KV_MODULE_NAME="ScriptoraPanel")
target_link_libraries(kv_frame_sp PUBLIC Python3::Python)
kv_object_library(kv_frame_ps DIRS frame/common designer resources/common resources/pagesmith
    DEFINES KV_PAGESMITH KV_MODULE_NAME="PagesmithPanel")

# The designer's widgets serve both plug-ins (ScriptoraPanel compiles them with
# Dialog/), and the designer dialog ScriptoraPanel's older designer too; each
# plug-in keeps its own copy.
set(KV_DESIGNER_WIDGETS
    DesignerPrompts DragWidget ExportComponent ExportDialogOpening ExportWidget StagedFiles)
foreach(_name IN LISTS KV_DESIGNER_WIDGETS)
    target_sources(kv_frame_ps PRIVATE
        ${CMAKE_SOURCE_DIR}/Dialog/${_name}.cpp ${CMAKE_SOURCE_DIR}/Dialog/${_name}.h)
endforeach()
target_sources(kv_frame_ps PRIVATE ${CMAKE_SOURCE_DIR}/Dialog/DesignerVariant.h)
target_sources(kv_frame_sp PRIVATE
    ${CMAKE_SOURCE_DIR}/designer/CExportDialog.cpp ${CMAKE_SOURCE_DIR}/designer/CExportDialog.h)

set(KV_PLUGIN_LINK_OPTIONS -Wl,--no-undefined -Wl,--exclude-libs,ALL)

add_library(ScriptoraPanel SHARED)
target_link_libraries(ScriptoraPanel PRIVATE
    kv_frame_sp kv_layout kv_controls kv_dialog_sp kv_scriptapi kvsvgkit
    kvmfc kvqtwinmigrate kvwin32 Python3::Python
    Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Xml Qt5::Svg Qt5::Qml Qt5::Quick)
target_link_options(ScriptoraPanel PRIVATE ${KV_PLUGIN_LINK_OPTIONS})

add_library(PagesmithPanel SHARED)
target_link_libraries(PagesmithPanel PRIVATE
    kv_frame_ps kv_layout kvmfc kvqtwinmigrate kvwin32
    Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Xml Qt5::Svg)
target_link_options(PagesmithPanel PRIVATE ${KV_PLUGIN_LINK_OPTIONS})
