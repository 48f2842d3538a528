# The layout reader under libFuzzer, and the controls built from what it read.
# One input is a main file and its page files, split at the byte 0x1e; the
# page files are named p0.xml, p1.xml...
file(GLOB KV_FUZZ_CONTROLS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Controls/*.cpp)
add_executable(layout_fuzz
    ${CMAKE_CURRENT_LIST_DIR}/layout_fuzz.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ControlsFuzzSupport.cpp
    ${CMAKE_SOURCE_DIR}/layout/XmlParser.cpp
    ${CMAKE_SOURCE_DIR}/layout/QtXmlParser.cpp
    ${CMAKE_SOURCE_DIR}/layout/XmlFileLoader.cpp
    ${CMAKE_SOURCE_DIR}/layout/StartTagScanner.cpp
    ${KV_FUZZ_CONTROLS})
# An overflow is a finding, not a line in the log.
target_compile_options(layout_fuzz PRIVATE -fsanitize=fuzzer,address,undefined
    -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g)
target_link_options(layout_fuzz PRIVATE -fsanitize=fuzzer,address,undefined
    -fno-sanitize-recover=undefined)
# The reader's and the controls' sources are compiled here, with the fuzzer's
# coverage; their modules give the include folders.
target_include_directories(layout_fuzz PRIVATE $<TARGET_PROPERTY:kv_controls,INTERFACE_INCLUDE_DIRECTORIES>)
target_link_libraries(layout_fuzz PRIVATE kvwin32 kvsvgkit
    Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Xml Qt5::Svg Qt5::Qml Qt5::Quick)
