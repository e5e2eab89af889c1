# Renders one frame of a scene from a fresh data folder and compares it with the
# checked-in picture pixel for pixel (png_same: the files may be compressed differently).
# Run with -DAPP= -DSAME= -DSCENE= -DSECONDS= -DGOLDEN= -DWORK=.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${APP} --headless --screenshot ${WORK}/shot.png --scene ${SCENE} --seconds ${SECONDS}
                        --data-dir ${WORK}/data
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the screenshot of ${SCENE} failed (${rc})")
endif()
execute_process(COMMAND ${SAME} ${WORK}/shot.png ${GOLDEN} RESULT_VARIABLE diff ERROR_VARIABLE why)
if(NOT diff EQUAL 0)
    message(FATAL_ERROR "${SCENE} no longer looks like ${GOLDEN} (${why}); the new frame is ${WORK}/shot.png")
endif()
