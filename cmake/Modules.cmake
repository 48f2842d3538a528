# Every folder of the plug-ins as a module with its own include folder and
# the modules it uses. Lower modules never include an upper one's headers:
# the controls reach the frame through ControlFrame, the debugger's component
# reaches the log through DebuggerLog and the designer's widget reaches its
# dialog through DesignerHostDialog, each implemented above and registered.

set(KV_QT Qt5::Core Qt5::Gui Qt5::Widgets)

# The host's interfaces and the entry points' declarations: headers only.
kv_module(kv_host_api INTERFACE
    SOURCES frame/common/KVHost.h frame/common/KVFaces.h frame/common/Export.h
            frame/common/EntryPoints.h frame/common/PathJoin.h frame/common/PlugInText.h
    PUBLIC_INCLUDE frame/common
    LINK kvwin32)

# The frame code both plug-ins share, declared once ...
kv_sources_of(KV_FRAME_COMMON_HEADERS frame/common)
list(FILTER KV_FRAME_COMMON_HEADERS INCLUDE REGEX "\\.h$")
list(REMOVE_ITEM KV_FRAME_COMMON_HEADERS
    frame/common/KVHost.h frame/common/KVFaces.h frame/common/Export.h
    frame/common/EntryPoints.h frame/common/PathJoin.h frame/common/PlugInText.h)
kv_module(kv_frame_common INTERFACE
    SOURCES ${KV_FRAME_COMMON_HEADERS}
    PUBLIC_INCLUDE frame/common
    LINK kv_host_api kvmfc ${KV_QT})

# ... and compiled once: each plug-in links its own copy of the objects, and
# so of their state. The application object is a module of its own, for the
# tests that make their own; each plug-in defines its module state under its
# own name beside its plug-in name (frame/PluginInfo.cpp,
# designer/PagesmithInfo.cpp).
kv_sources_of(KV_FRAME_SHARED_SOURCES frame/common EXCEPT CNewPluginApp.cpp)
list(FILTER KV_FRAME_SHARED_SOURCES INCLUDE REGEX "\\.cpp$")
kv_module(kv_frame_shared OBJECT
    SOURCES ${KV_FRAME_SHARED_SOURCES}
    LINK kv_frame_common)
kv_module(kv_plugin_app OBJECT
    SOURCES frame/common/CNewPluginApp.cpp
    LINK kv_frame_common)

kv_sources_of(KV_LAYOUT_SOURCES layout)
kv_module(kv_layout OBJECT
    SOURCES ${KV_LAYOUT_SOURCES}
    PUBLIC_INCLUDE layout
    LINK kvwin32 Qt5::Core Qt5::Xml)

# The table of control types, which the designer expands without the controls.
kv_module(kv_control_types INTERFACE
    SOURCES Controls/ControlTypes.table
    PUBLIC_INCLUDE Controls)

kv_sources_of(KV_CONTROLS_SOURCES Controls)
kv_module(kv_controls OBJECT
    SOURCES ${KV_CONTROLS_SOURCES}
    PUBLIC_INCLUDE Controls
    LINK kv_control_types kv_layout kv_host_api kvsvgkit kvwin32 ${KV_QT} Qt5::Qml Qt5::Quick)

# The dialog templates: the designer's for both plug-ins, then each plug-in's own.
kv_module(kv_templates OBJECT
    SOURCES resources/common/DesignerTemplate.cpp resources/common/DialogTemplates.h
    PUBLIC_INCLUDE resources/common
    LINK kvmfc)
kv_sources_of(KV_TEMPLATES_SP_SOURCES resources/scriptora)
kv_module(kv_templates_sp OBJECT SOURCES ${KV_TEMPLATES_SP_SOURCES} LINK kv_templates)
kv_sources_of(KV_TEMPLATES_PS_SOURCES resources/pagesmith)
kv_module(kv_templates_ps OBJECT SOURCES ${KV_TEMPLATES_PS_SOURCES} LINK kv_templates)

# Parts of the scripting frame that the Qt content and the exports use.
kv_module(kv_gui_call OBJECT
    SOURCES frame/GuiCall.cpp frame/GuiCall.h
    PUBLIC_INCLUDE frame
    LINK Qt5::Core)
kv_module(kv_live_layout OBJECT
    SOURCES frame/LiveLayout.cpp frame/LiveLayout.h
    PUBLIC_INCLUDE frame
    LINK kv_controls)

# The scripting plug-in's library-wide state and its layout folder.
kv_module(kv_scriptora_globals OBJECT
    SOURCES frame/ScriptoraGlobals.cpp frame/ScriptoraGlobals.h frame/LayoutFolder.cpp
    PUBLIC_INCLUDE frame
    LINK kv_frame_common Qt5::Core)

# The item, channel and debug functions' declarations, which the debugger log
# defines one of and the export list is made from.
kv_module(kv_item_channel_api INTERFACE
    SOURCES frame/ItemChannelExports.h
    PUBLIC_INCLUDE frame
    LINK kv_host_api)

# The debugger's component: the log's view, which reads the log through
# DebuggerLog.
kv_module(kv_debugger_view OBJECT
    SOURCES Dialog/DebuggerComponent.cpp Dialog/DebuggerComponent.h Dialog/DebuggerLog.h
    PUBLIC_INCLUDE Dialog
    LINK kvwin32 ${KV_QT})

# The script runner with its call queue, the debugger log and the debugger
# window: the part of the scripting frame the runner's tests load without the
# panel.
kv_module(kv_script_runner OBJECT
    SOURCES frame/ScriptEngine.cpp frame/ScriptEngine.h frame/ScriptCallQueue.cpp
            frame/ScriptCallQueue.h frame/DebugLog.cpp frame/DebugLog.h
            frame/CDebuggerDialog.cpp frame/CDebuggerDialog.h frame/DebugCommand.cpp frame/DebugCommand.h
    PUBLIC_INCLUDE frame
    LINK kv_scriptora_globals kv_item_channel_api kv_debugger_view kv_gui_call kv_frame_common
         kv_templates kvqtwinmigrate Python3::Python)

# The scripting panel's Qt content: navigator and page views.
kv_module(kv_dialog OBJECT
    SOURCES Dialog/GlueWidget.cpp Dialog/GlueWidget.h Dialog/PageWindow.cpp Dialog/PageWindow.h
    PUBLIC_INCLUDE Dialog
    LINK kv_live_layout kv_controls kv_layout kv_host_api kvwin32 ${KV_QT})

# The designer's widgets, in both plug-ins: compiled once, and each plug-in
# links its own copy of the objects (and of their state).
kv_module(kv_designer_widgets OBJECT
    SOURCES Dialog/DesignerPrompts.cpp Dialog/DesignerPrompts.h Dialog/DesignerVariant.h
            Dialog/DesignerProfile.cpp Dialog/DesignerProfile.h
            Dialog/DesignerHostDialog.h Dialog/DragWidget.cpp Dialog/DragWidget.h
            Dialog/ExportComponent.cpp Dialog/ExportComponent.h
            Dialog/ExportWidget.cpp Dialog/ExportWidget.h
            Dialog/PageExportWriter.cpp Dialog/PageExportWriter.h
            Dialog/PageImportApplier.cpp Dialog/PageImportApplier.h
            Dialog/StagedFiles.cpp Dialog/StagedFiles.h
    PUBLIC_INCLUDE Dialog
    LINK kv_control_types kv_frame_common kv_layout kvqtwinmigrate kvwin32 ${KV_QT} Qt5::Xml)

# The designer dialog and its opening, also in both plug-ins.
kv_module(kv_designer_dialog OBJECT
    SOURCES designer/CExportDialog.cpp designer/CExportDialog.h
            Dialog/ExportDialogOpening.cpp Dialog/ExportDialogOpening.h
    PUBLIC_INCLUDE designer Dialog
    LINK kv_designer_widgets kv_frame_common kvqtwinmigrate)

# The script widget exports are rows of scriptapi/*.table. Each table becomes,
# in the build tree, the header of X-macro rows that its family header and
# source file expand; the same tables give the plug-ins' version scripts
# (cmake/Plugins.cmake).
add_executable(kv_export_names ${CMAKE_SOURCE_DIR}/tools/ExportNames.cpp)
# It reads the entry point and item tables' declarations only: their modules'
# headers, not their objects.
foreach(_module kv_host_api kv_item_channel_api)
    target_include_directories(kv_export_names PRIVATE
        $<TARGET_PROPERTY:${_module},INTERFACE_INCLUDE_DIRECTORIES>)
endforeach()
set_target_properties(kv_export_names PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools AUTOMOC OFF
    KV_USES_HEADERS_OF "kv_host_api;kv_item_channel_api")
set_property(GLOBAL APPEND PROPERTY KV_MODULES kv_export_names)

file(GLOB KV_EXPORT_TABLES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/scriptapi/*.table)
set(_tables_dir ${CMAKE_BINARY_DIR}/generated/scriptapi)
file(MAKE_DIRECTORY ${_tables_dir})
set(_table_headers)
foreach(_table IN LISTS KV_EXPORT_TABLES)
    get_filename_component(_stem ${_table} NAME_WE)
    set(_header ${_tables_dir}/${_stem}Table.h)
    add_custom_command(OUTPUT ${_header}
        COMMAND kv_export_names header ${_table} ${_header}
        DEPENDS kv_export_names ${_table}
        COMMENT "Expanding ${_stem}.table"
        VERBATIM)
    list(APPEND _table_headers ${_header})
endforeach()
add_custom_target(kv_export_table_headers DEPENDS ${_table_headers})
add_library(kv_export_tables INTERFACE)
target_include_directories(kv_export_tables INTERFACE ${_tables_dir})
add_dependencies(kv_export_tables kv_export_table_headers)

kv_sources_of(KV_SCRIPTAPI_SOURCES scriptapi)
kv_module(kv_scriptapi OBJECT
    SOURCES ${KV_SCRIPTAPI_SOURCES}
    PUBLIC_INCLUDE scriptapi
    LINK kv_export_tables kv_controls kv_live_layout kv_gui_call kv_host_api kvmfc)

# The scripting plug-in's frame: its panel and menu commands, the item and
# channel exports, and whatever else frame/ holds beside the modules above.
kv_sources_of(KV_FRAME_SP_SOURCES frame EXCEPT
    GuiCall.cpp GuiCall.h LiveLayout.cpp LiveLayout.h
    ScriptoraGlobals.cpp ScriptoraGlobals.h LayoutFolder.cpp ItemChannelExports.h
    ScriptEngine.cpp ScriptEngine.h ScriptCallQueue.cpp ScriptCallQueue.h DebugLog.cpp DebugLog.h
    CDebuggerDialog.cpp CDebuggerDialog.h DebugCommand.cpp DebugCommand.h)
kv_module(kv_frame_sp OBJECT
    SOURCES ${KV_FRAME_SP_SOURCES}
    PUBLIC_INCLUDE frame
    LINK kv_script_runner kv_scriptora_globals kv_item_channel_api kv_frame_common kv_dialog
         kv_designer_dialog kv_live_layout kv_gui_call kv_controls kv_layout kv_templates_sp
         kvqtwinmigrate)

# The designer plug-in's entry points, and its menu, which the dialogs' tests
# link without the plug-in's module state.
kv_module(kv_pagesmith_menu OBJECT
    SOURCES designer/PagesmithMenu.cpp
    LINK kv_frame_common kv_designer_dialog kv_templates_ps)
kv_module(kv_frame_ps OBJECT
    SOURCES designer/PagesmithInfo.cpp
    LINK kv_pagesmith_menu kv_frame_common)
