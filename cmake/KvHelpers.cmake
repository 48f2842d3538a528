# kv_object_library(name DIRS dir... [DEFINES def...])
# An object library of every .cpp (and .qrc) directly in the given folders.
function(kv_object_library name)
    cmake_parse_arguments(ARG "" "" "DIRS;DEFINES;LIBS" ${ARGN})
    set(_sources)
    foreach(_dir IN LISTS ARG_DIRS)
        file(GLOB _found CONFIGURE_DEPENDS
            ${CMAKE_SOURCE_DIR}/${_dir}/*.cpp
            ${CMAKE_SOURCE_DIR}/${_dir}/*.h
            ${CMAKE_SOURCE_DIR}/${_dir}/*.qrc)
        list(APPEND _sources ${_found})
    endforeach()
    if(NOT _sources)
        set(_sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
    endif()
    add_library(${name} OBJECT ${_sources})
    target_link_libraries(${name} PUBLIC kv_includes ${ARG_LIBS})
    if(ARG_DEFINES)
        target_compile_definitions(${name} PUBLIC ${ARG_DEFINES})
    endif()
endfunction()

# kv_add_test(name SOURCES src... [LIBS lib...] [LABELS label...] [ENV var=value...])
# A GoogleTest executable run headless by CTest.
function(kv_add_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS;LABELS;ENV" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE kv_includes GTest::gtest GTest::gmock ${ARG_LIBS})
    add_test(NAME ${name} COMMAND ${name})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${ARG_TIMEOUT}
        LABELS "${ARG_LABELS}"
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;KV_BUILD_DIR=${CMAKE_BINARY_DIR};KV_SOURCE_DIR=${CMAKE_SOURCE_DIR};${ARG_ENV}")
endfunction()
