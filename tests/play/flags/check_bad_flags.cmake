# Bad command lines: each must exit with status 2 and print the message and the usage
# line. Run with -DAPP= -DWORK=.
file(MAKE_DIRECTORY ${WORK})
# One command line per entry, its words separated by commas.
set(bad
    "--seconds,1"
    "--headless,--seconds,2,--frames,10"
    "--frames,ten"
    "--seconds,-1,--screenshot,${WORK}/x.png"
    "--seed,abc"
    "--scene"
    "--language,ru"
    "--language"
    "--what")
foreach(args IN LISTS bad)
    string(REPLACE "," ";" args "${args}")
    execute_process(COMMAND ${APP} --data-dir ${WORK}/data ${args}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 2)
        message(FATAL_ERROR "'${args}' exited with ${rc}, not 2")
    endif()
    if(NOT err MATCHES "usage: vantorels")
        message(FATAL_ERROR "'${args}' printed no usage line: ${err}")
    endif()
endforeach()
