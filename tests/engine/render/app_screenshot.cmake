# Runs the windowed game for a few frames under the virtual X server and checks that it wrote
# its screenshot as a PNG.
file(REMOVE ${OUT})
execute_process(
  COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x720x24" ${GAME} --content ${CONTENT} --data-dir ${DATA} --frames 20 --screenshot ${OUT}
  RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "zone-defence exited with ${code}")
endif()
if(NOT EXISTS ${OUT})
  message(FATAL_ERROR "no screenshot written to ${OUT}")
endif()
file(READ ${OUT} head LIMIT 8 HEX)
if(NOT head STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "${OUT} is not a PNG")
endif()
# A screenshot that cannot be written (a full disk) fails the run with one line naming the file.
execute_process(
  COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x720x24" ${GAME} --content ${CONTENT} --data-dir ${DATA} --frames 5 --screenshot /dev/full
  RESULT_VARIABLE code ERROR_VARIABLE err)
if(code EQUAL 0)
  message(FATAL_ERROR "a screenshot onto a full disk reported success")
endif()
if(NOT err MATCHES "zone-defence: cannot write the picture /dev/full: No space left on device")
  message(FATAL_ERROR "unclear message for a screenshot onto a full disk: ${err}")
endif()
