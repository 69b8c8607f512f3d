# Runs the game in a window for a few frames with --screenshot and checks that a PNG came out.
# Inputs: CORVANE (the executable), OUT (the PNG to write), CONTENT, DATA.
file(REMOVE "${OUT}")
execute_process(
  COMMAND "${CORVANE}" --frames 3 --screenshot "${OUT}" --content "${CONTENT}" --data-dir "${DATA}"
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "corvane exited with ${result}")
endif()
if(out MATCHES "running headless")
  message(FATAL_ERROR "the window did not start:\n${out}")
endif()
if(NOT EXISTS "${OUT}")
  message(FATAL_ERROR "no screenshot at ${OUT}")
endif()
file(READ "${OUT}" signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "${OUT} is not a PNG (starts with ${signature})")
endif()
