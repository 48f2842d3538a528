# kv_module(name OBJECT|STATIC|INTERFACE
#           [SOURCES file...] [PUBLIC_INCLUDE dir...] [LINK lib...] [PRIVATE_LINK lib...]
#           [DEFINES def...])
# One module: its sources (paths relative to the source root), the folders of
# the headers others may include, and what it uses. Modules are what the
# dependency check in tools/check_modules.py walks.
function(kv_module name type)
    cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_INCLUDE;LINK;PRIVATE_LINK;DEFINES" ${ARGN})
    list(TRANSFORM ARG_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/)
    list(TRANSFORM ARG_PUBLIC_INCLUDE PREPEND ${CMAKE_SOURCE_DIR}/)
    set(_scope PUBLIC)
    if(type STREQUAL "INTERFACE")
        set(_scope INTERFACE)
    endif()
    add_library(${name} ${type} ${ARG_SOURCES})
    if(ARG_PUBLIC_INCLUDE)
        target_include_directories(${name} ${_scope} ${ARG_PUBLIC_INCLUDE})
    endif()
    if(ARG_LINK)
        target_link_libraries(${name} ${_scope} ${ARG_LINK})
    endif()
    if(ARG_PRIVATE_LINK)
        target_link_libraries(${name} PRIVATE ${ARG_PRIVATE_LINK})
    endif()
    if(ARG_DEFINES)
        target_compile_definitions(${name} PRIVATE ${ARG_DEFINES})
    endif()
    set_property(GLOBAL APPEND PROPERTY KV_MODULES ${name})
endfunction()

# kv_sources_of(var dir [EXCEPT file...])
# Every .cpp, .h and .qrc directly in dir (relative to the source root),
# relative paths, without the named files.
function(kv_sources_of var dir)
    cmake_parse_arguments(ARG "" "" "EXCEPT" ${ARGN})
    file(GLOB _found CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
        ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h ${CMAKE_SOURCE_DIR}/${dir}/*.qrc)
    foreach(_name IN LISTS ARG_EXCEPT)
        list(REMOVE_ITEM _found ${dir}/${_name})
    endforeach()
    set(${var} ${_found} PARENT_SCOPE)
endfunction()

# kv_add_test(name SOURCES src... [LIBS lib...] [LABELS label...] [ENV var=value...])
# A GoogleTest executable run headless by CTest.
function(kv_add_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS;LABELS;ENV" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock ${ARG_LIBS})
    add_test(NAME ${name} COMMAND ${name})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${ARG_TIMEOUT}
        LABELS "${ARG_LABELS}"
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;KV_BUILD_DIR=${CMAKE_BINARY_DIR};KV_SOURCE_DIR=${CMAKE_SOURCE_DIR};${ARG_ENV}")
endfunction()
