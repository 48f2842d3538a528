# The debugger log under a flood of PrintfString, on the runner's stand-in plug-in.
if(TARGET kv_runner_plugin)
    add_executable(debug_log_bench ${CMAKE_SOURCE_DIR}/bench/debug_log_bench.cpp)
    target_link_libraries(debug_log_bench PRIVATE Qt5::Widgets ${CMAKE_DL_LIBS})
    add_dependencies(debug_log_bench kv_runner_plugin)
    add_custom_target(run_debug_log_bench
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                KV_RUNNER_PLUGIN=$<TARGET_FILE:kv_runner_plugin>
                KV_DEBUG_LOG_BENCH_SCRIPT=${CMAKE_SOURCE_DIR}/bench/debug_log_bench.py
                $<TARGET_FILE:debug_log_bench>
        DEPENDS debug_log_bench
        USES_TERMINAL)
endif()
