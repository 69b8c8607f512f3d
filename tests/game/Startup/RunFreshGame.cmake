# Runs the game headless for 300 frames from an empty data folder and echoes what it printed.
# Inputs: CORVANE (the executable), CONTENT, DATA.
file(REMOVE_RECURSE "${DATA}")
execute_process(
  COMMAND "${CORVANE}" --headless --frames 300 --content "${CONTENT}" --data-dir "${DATA}"
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT result EQUAL 0)
  message("corvane exited with ${result}")
endif()
