cmake_policy(SET CMP0053 NEW)
# Runs one play-through script headless in a fresh preference folder. The script's first lines
# may carry options: "# args: --level 3 --seed 7". SEED, when set, comes last and so overrides
# the script's own --seed.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(STRINGS ${SCRIPT} header LIMIT_COUNT 5)
set(extra "")
foreach(line ${header})
  if(line MATCHES "^# args: (.*)$")
    string(REPLACE "%FIXTURES%" "${FIXTURES}" args "${CMAKE_MATCH_1}")
    separate_arguments(extra UNIX_COMMAND "${args}")
  endif()
endforeach()
if(SEED)
  list(APPEND extra --seed ${SEED})
endif()
execute_process(
  COMMAND ${TRICKERY} --headless --script ${SCRIPT} --prefs ${WORK}/prefs
          --trace ${WORK}/trace.jsonl ${extra}
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "script failed with exit code ${rc}; trace: ${WORK}/trace.jsonl")
endif()
