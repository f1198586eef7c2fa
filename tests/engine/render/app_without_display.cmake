# Without a display the windowed run must fail with a message that points to --headless.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ${GAME} --content ${CONTENT} --data-dir ${DATA} --frames 1
  RESULT_VARIABLE code ERROR_VARIABLE err)
if(code EQUAL 0)
  message(FATAL_ERROR "the windowed run without a display reported success")
endif()
if(NOT err MATCHES "no display available.*--headless")
  message(FATAL_ERROR "unclear message without a display: ${err}")
endif()
