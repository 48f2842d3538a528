# The two plug-ins, each assembled from per-folder object libraries. The frame
# code both share is compiled once per plug-in so that each keeps its own state.

# The script widget exports are rows of scriptapi/*.table. Each table becomes,
# in the build tree, the header of X-macro rows that its family header and
# source file expand; the same tables give the version script below.
add_executable(kv_export_names ${CMAKE_SOURCE_DIR}/tools/ExportNames.cpp)
target_include_directories(kv_export_names PRIVATE
    ${CMAKE_SOURCE_DIR}/frame ${CMAKE_SOURCE_DIR}/frame/common ${CMAKE_SOURCE_DIR}/platform/win32/include)
set_target_properties(kv_export_names PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools AUTOMOC OFF)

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
target_link_libraries(kv_includes INTERFACE kv_export_tables)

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
