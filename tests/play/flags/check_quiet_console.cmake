# A minute of a new game headless: the console shows nothing but errors, the log file
# holds the rest, and --verbose prints the log as well. Run with -DAPP= -DWORK=.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
# From the first scene, as a new player starts, and in the town.
foreach(scene Logo HomeScene)
    execute_process(COMMAND ${APP} --headless --frames 3600 --seed 1 --scene ${scene} --data-dir ${WORK}/${scene}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "the headless run in ${scene} exited with ${rc}: ${err}")
    endif()
    if(NOT out STREQUAL "")
        message(FATAL_ERROR "the headless run in ${scene} printed to its output:\n${out}")
    endif()
    string(REPLACE "\n" ";" lines "${err}")
    foreach(line IN LISTS lines)
        if(NOT line STREQUAL "" AND NOT line MATCHES "^\\[error\\] ")
            message(FATAL_ERROR "in ${scene} the console shows a line that is not an error: ${line}")
        endif()
    endforeach()
    file(READ ${WORK}/${scene}/log.txt log)
    if(NOT log MATCHES "\\[info\\] ran 3600 frames")
        message(FATAL_ERROR "log.txt of the run in ${scene} lacks the run's lines:\n${log}")
    endif()
endforeach()

execute_process(COMMAND ${APP} --headless --frames 60 --seed 1 --verbose --data-dir ${WORK}/verbose
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT err MATCHES "\\[info\\] ran 60 frames")
    message(FATAL_ERROR "--verbose did not print the log (exit ${rc}):\n${err}")
endif()
