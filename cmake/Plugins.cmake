# The two plug-ins, each assembled from the modules' objects (cmake/Modules.cmake).
# An object library's objects go only into what links it directly: every
# module a plug-in holds is listed here.
set(KV_PLUGIN_LINK_OPTIONS -Wl,--no-undefined -Wl,--exclude-libs,ALL)

# What the scripting plug-in holds; the tests and benches that build its panel
# in-process link the same.
set(KV_SCRIPTORA_MODULES
    kv_frame_sp kv_script_runner kv_scriptora_globals kv_frame_shared kv_plugin_app kv_layout
    kv_controls kv_gui_call kv_live_layout kv_dialog kv_debugger_view kv_designer_widgets
    kv_designer_dialog kv_scriptapi kv_templates kv_templates_sp kvsvgkit
    kvmfc kvqtwinmigrate kvwin32 Python3::Python
    Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Xml Qt5::Svg Qt5::Qml Qt5::Quick)

add_library(ScriptoraPanel SHARED)
target_link_libraries(ScriptoraPanel PRIVATE ${KV_SCRIPTORA_MODULES})
target_link_options(ScriptoraPanel PRIVATE ${KV_PLUGIN_LINK_OPTIONS})

add_library(PagesmithPanel SHARED)
target_link_libraries(PagesmithPanel PRIVATE
    kv_frame_ps kv_pagesmith_menu kv_frame_shared kv_plugin_app kv_layout kv_designer_widgets
    kv_designer_dialog kv_templates kv_templates_ps kvmfc kvqtwinmigrate kvwin32
    Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Xml Qt5::Svg)
target_link_options(PagesmithPanel PRIVATE ${KV_PLUGIN_LINK_OPTIONS})

# Each plug-in's dynamic symbols are exactly its entry points and script
# functions: a version script made from the tables that declare them hides
# everything else, such as the out-of-line copies of Qt's inline functions
# that a build without inlining emits.

function(kv_export_only_listed plugin group)
    set(_script ${CMAKE_BINARY_DIR}/exports/${plugin}.map)
    add_custom_command(OUTPUT ${_script}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/exports
        COMMAND kv_export_names ${group} ${_script} ${KV_EXPORT_TABLES}
        DEPENDS kv_export_names ${KV_EXPORT_TABLES}
        COMMENT "Listing the exports of ${plugin}"
        VERBATIM)
    add_custom_target(${plugin}_exports DEPENDS ${_script})
    add_dependencies(${plugin} ${plugin}_exports)
    target_link_options(${plugin} PRIVATE -Wl,--version-script=${_script})
    set_property(TARGET ${plugin} APPEND PROPERTY LINK_DEPENDS ${_script})
endfunction()

kv_export_only_listed(ScriptoraPanel scriptora)
kv_export_only_listed(PagesmithPanel pagesmith)
