cmake_policy(SET CMP0053 NEW)
cmake_policy(SET CMP0007 NEW)
# A scripted run and the monkey play on the same headless world: each writes the trace it is
# given, stops with exit 2 when the trace cannot be written, and is failed by a preference-store
# warning raised before the script runner or the monkey exists (a damaged prefs.json), unless
# the script expects it.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/idle.txt "frames 2\n")
file(WRITE ${WORK}/expects.txt "expect warning \"prefs.json\"\nframes 2\n")
set(run_script --headless --script ${WORK}/idle.txt)
set(run_expecting --headless --script ${WORK}/expects.txt)
set(run_monkey --headless --monkey 1 --seed 2)

# case | run | store | extra arguments | exit | what stderr must hold ("-": nothing asked)
set(cases
    "script-trace|run_script|fresh|--trace @/trace.jsonl|0|-"
    "monkey-trace|run_monkey|fresh|--trace @/trace.jsonl|0|-"
    "script-no-trace|run_script|fresh|--trace @/missing/trace.jsonl|2|cannot write the trace"
    "monkey-no-trace|run_monkey|fresh|--trace @/missing/trace.jsonl|2|cannot write the trace"
    "script-damaged|run_script|damaged||1|idle.txt:1: the game logged a warning: .*prefs.json"
    "monkey-damaged|run_monkey|damaged||1|monkey: seed 2, step 0 .*prefs.json"
    "script-expects|run_expecting|damaged||0|-")
foreach(case ${cases})
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 run)
  list(GET fields 2 store)
  list(GET fields 3 extra)
  list(GET fields 4 code)
  list(GET fields 5 wanted)
  set(dir ${WORK}/${name})
  file(MAKE_DIRECTORY ${dir}/prefs)
  if(store STREQUAL "damaged")
    file(WRITE ${dir}/prefs/prefs.json "{\"MaxLevel\": ")
  endif()
  string(REPLACE "@" "${dir}" extra "${extra}")
  separate_arguments(extra UNIX_COMMAND "${extra}")
  execute_process(COMMAND ${TRICKERY} ${${run}} --prefs ${dir}/prefs ${extra}
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT rc EQUAL code)
    message(FATAL_ERROR "${name}: exit ${rc}, expected ${code}\n${err}")
  endif()
  if(NOT wanted STREQUAL "-" AND NOT err MATCHES "${wanted}")
    message(FATAL_ERROR "${name}: stderr does not say \"${wanted}\":\n${err}")
  endif()
  if(code EQUAL 0 AND extra MATCHES "trace.jsonl")
    if(NOT EXISTS ${dir}/trace.jsonl)
      message(FATAL_ERROR "${name}: no trace written")
    endif()
    file(READ ${dir}/trace.jsonl trace)
    if(NOT trace MATCHES "\"ev\":\"scene\",\"index\":0")
      message(FATAL_ERROR "${name}: the trace does not show scene 0 loading:\n${trace}")
    endif()
  endif()
endforeach()
