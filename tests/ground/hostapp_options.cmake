# The simulator reads its options before it starts the GUI: --help and a wrong
# option are answered without a display or a platform plug-in.
# Each case: arguments (","-separated), exit code, the stream that tells, a pattern.
set(cases
    "--help|0|out|--screenshot <FILE>"
    "-h|0|out|Usage: .*kvhost"
    "--help-all|0|out|--run <COMMANDS>"
    "--no-such-option|2|err|Unknown option 'no-such-option'"
    "--settle,soon|2|err|--settle takes a number of milliseconds"
    "--model-id|2|err|Missing value after '--model-id'")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 arguments)
    list(GET fields 1 expected)
    list(GET fields 2 stream)
    list(GET fields 3 pattern)
    string(REPLACE "," " " shown "${arguments}")
    string(REPLACE "," ";" arguments "${arguments}")
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                --unset=QT_QPA_PLATFORM "${KVHOST}" ${arguments}
        RESULT_VARIABLE result
        OUTPUT_VARIABLE out
        ERROR_VARIABLE err
        TIMEOUT 30)
    if(NOT result STREQUAL expected OR NOT ${stream} MATCHES "${pattern}")
        message(SEND_ERROR "kvhost ${shown}: exit ${result} (expected ${expected}), "
                           "std${stream} should match \"${pattern}\"\nstdout:\n${out}\nstderr:\n${err}")
    endif()
endforeach()
