kv_add_test(layout_reader_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/layout_reader_test.cpp ${CMAKE_CURRENT_LIST_DIR}/layout_test_support.h
    LIBS kv_test_support kv_layout kvwin32 Qt5::Core Qt5::Xml)
kv_add_test(layout_hostile_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/layout_hostile_test.cpp ${CMAKE_CURRENT_LIST_DIR}/layout_test_support.h
    LIBS kv_test_support kv_layout kvwin32 Qt5::Core Qt5::Xml)
