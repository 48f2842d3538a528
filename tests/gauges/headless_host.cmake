# Runs the simulator headless on the bundled demo with no Qt Quick backend
# chosen, as a user would: the QML car gauge must neither end the host nor
# keep it from writing its picture.
unset(ENV{QT_QUICK_BACKEND})
unset(ENV{QMLSCENE_DEVICE})

function(run_host what shot)
    file(REMOVE "${shot}")
    execute_process(
        COMMAND "${KVHOST}" ${ARGN} --screenshot "${shot}"
        RESULT_VARIABLE result
        OUTPUT_VARIABLE output
        ERROR_VARIABLE errors
        TIMEOUT 90)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${what}: kvhost exited with ${result}\n${output}\n${errors}")
    endif()
    if(NOT EXISTS "${shot}")
        message(FATAL_ERROR "${what}: kvhost wrote no picture\n${output}\n${errors}")
    endif()
    file(READ "${shot}" header LIMIT 8 HEX)
    if(NOT header STREQUAL "89504e470d0a1a0a")
        message(FATAL_ERROR "${what}: the picture is not a PNG: ${header}")
    endif()
endfunction()

set(ENV{QT_QPA_PLATFORM} offscreen)
run_host("gauge page, offscreen" "${SHOTS}/qml_offscreen.png"
    --run "Scriptora Plugin:0,Page:1.0")
# Without a platform named, the screenshot run picks the offscreen one itself.
unset(ENV{QT_QPA_PLATFORM})
run_host("plain screenshot run" "${SHOTS}/qml_default_platform.png")
