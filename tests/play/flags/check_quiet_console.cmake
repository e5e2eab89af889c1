# A minute of a new game headless: the console shows nothing but errors, the log file
# holds the rest, and --verbose prints the log as well. Run with -DAPP= -DWORK=.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${APP} --headless --frames 3600 --seed 1 --data-dir ${WORK}/quiet
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the headless run exited with ${rc}: ${err}")
endif()
if(NOT out STREQUAL "")
    message(FATAL_ERROR "the headless run printed to its output:\n${out}")
endif()
string(REPLACE "\n" ";" lines "${err}")
foreach(line IN LISTS lines)
    if(NOT line STREQUAL "" AND NOT line MATCHES "^\\[error\\] ")
        message(FATAL_ERROR "the console shows a line that is not an error: ${line}")
    endif()
endforeach()
file(READ ${WORK}/quiet/log.txt log)
if(NOT log MATCHES "\\[info\\] ran 3600 frames")
    message(FATAL_ERROR "log.txt lacks the run's lines:\n${log}")
endif()

execute_process(COMMAND ${APP} --headless --frames 60 --seed 1 --verbose --data-dir ${WORK}/verbose
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT err MATCHES "\\[info\\] ran 60 frames")
    message(FATAL_ERROR "--verbose did not print the log (exit ${rc}):\n${err}")
endif()
