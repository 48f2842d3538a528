# The benches that build the scripting panel in-process: the load against
# QUiLoader and the refresh of a page of bound controls. The plug-in's object
# libraries go into each bench itself, since their objects (and the
# registrations they make when loaded) are not passed on by a library; so do
# the objects of the support both share.
add_library(kv_bench_panel OBJECT
    ${CMAKE_CURRENT_LIST_DIR}/bench_support.cpp
    ${CMAKE_CURRENT_LIST_DIR}/bench_support.h)
target_include_directories(kv_bench_panel PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_compile_definitions(kv_bench_panel PUBLIC KV_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
target_link_libraries(kv_bench_panel PUBLIC kv_bench_figures kv_test_support ${KV_SCRIPTORA_MODULES})
set(KV_BENCH_PANEL_LIBS
    kv_bench_panel kv_bench_figures kv_test_support kvhostsim ${KV_SCRIPTORA_MODULES})
set(KV_BENCH_ENV QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software)

function(kv_add_panel_bench name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${KV_BENCH_PANEL_LIBS} ${ARG_LIBS})
    add_custom_target(run_${name}
        COMMAND ${CMAKE_COMMAND} -E env ${KV_BENCH_ENV} $<TARGET_FILE:${name}>
        DEPENDS ${name}
        USES_TERMINAL)
endfunction()

find_package(Qt5 COMPONENTS UiTools QuickWidgets QUIET)
if(TARGET Qt5::UiTools AND TARGET Qt5::QuickWidgets)
    kv_add_panel_bench(load_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/load_bench.cpp
                       LIBS Qt5::UiTools Qt5::QuickWidgets)
else()
    message(STATUS "Qt5 UiTools or QuickWidgets not found: load_bench is not built")
endif()

kv_add_panel_bench(refresh_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/refresh_bench.cpp)
