# The runner benchmark needs the runner's stand-in plug-in from the tests.
if(TARGET kv_runner_plugin)
    target_sources(kv_runner_plugin PRIVATE ${CMAKE_SOURCE_DIR}/bench/runner_bench_hooks.cpp)
    add_executable(runner_bench ${CMAKE_SOURCE_DIR}/bench/runner_bench.cpp)
    target_link_libraries(runner_bench PRIVATE Qt5::Widgets ${CMAKE_DL_LIBS})
    add_dependencies(runner_bench kv_runner_plugin)
    add_custom_target(run_runner_bench
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                KV_RUNNER_PLUGIN=$<TARGET_FILE:kv_runner_plugin>
                KV_RUNNER_BENCH_SCRIPT=${CMAKE_SOURCE_DIR}/bench/runner_bench.py
                $<TARGET_FILE:runner_bench>
        DEPENDS runner_bench
        USES_TERMINAL)
endif()
