# The designer's import reader under libFuzzer. One input is a top file and its
# page files, split at the byte 0x1e; the page files are named p0.xml, p1.xml...
add_executable(designer_import_fuzz
    ${CMAKE_CURRENT_LIST_DIR}/designer_import_fuzz.cpp
    ${CMAKE_SOURCE_DIR}/layout/ImportXmlParser.cpp
    ${CMAKE_SOURCE_DIR}/layout/XmlParser.cpp
    ${CMAKE_SOURCE_DIR}/layout/QtXmlParser.cpp
    ${CMAKE_SOURCE_DIR}/layout/XmlFileLoader.cpp
    ${CMAKE_SOURCE_DIR}/layout/StartTagScanner.cpp)
target_compile_options(designer_import_fuzz PRIVATE -fsanitize=fuzzer,address,undefined -fno-omit-frame-pointer -g)
target_link_options(designer_import_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
target_include_directories(designer_import_fuzz PRIVATE $<TARGET_PROPERTY:kv_layout,INTERFACE_INCLUDE_DIRECTORIES>)
target_link_libraries(designer_import_fuzz PRIVATE kvwin32 Qt5::Core Qt5::Xml)
