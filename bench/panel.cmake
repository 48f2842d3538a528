add_executable(panel_bench
    ${CMAKE_CURRENT_LIST_DIR}/panel_bench.cpp
    ${CMAKE_SOURCE_DIR}/tests/panel_layout_writer.cpp
    ${CMAKE_SOURCE_DIR}/tests/panel_layout_writer.h)
target_include_directories(panel_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(panel_bench PRIVATE
    kvhostsim kv_frame_sp kv_layout kv_controls kv_dialog_sp kv_scriptapi
    kvsvgkit kvmfc kvqtwinmigrate kvwin32 Python3::Python Qt5::Widgets)
