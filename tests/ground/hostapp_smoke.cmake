# Starts the simulator headless with a screenshot and checks that it made one.
file(REMOVE "${SHOT}")
file(MAKE_DIRECTORY "${DOCS}")
execute_process(
    COMMAND "${KVHOST}" --documents "${DOCS}" --model-id SMOKE --screenshot "${SHOT}" --settle 300
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    TIMEOUT 90)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "kvhost exited with ${result}\n${output}\n${errors}")
endif()
if(NOT EXISTS "${SHOT}")
    message(FATAL_ERROR "kvhost wrote no screenshot\n${output}\n${errors}")
endif()
file(READ "${SHOT}" header LIMIT 8 HEX)
if(NOT header STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "the screenshot is not a PNG: ${header}")
endif()
execute_process(COMMAND "${KVHOST}" --run "Nowhere:1" --screenshot "${SHOT}" --settle 0
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors TIMEOUT 90)
if(NOT result EQUAL 2 OR NOT errors MATCHES "no such menu command: Nowhere:1")
    message(FATAL_ERROR "an unknown menu command was not refused (${result}): ${errors}")
endif()
