cmake_policy(SET CMP0053 NEW)
# The local events file from a headless play-through, and --analytics-report reading it: a hint
# and a win on level 55, a paid skip on level 56, played twice into one preference folder.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/play.txt [=[
pref set BrainX 3
pref set MaxLevel 54
frames 3
click "HintButton"
wait 0.5
expect event "Advice use: 55"
click "HintButton"
wait 0.5
click "LevelNumberPair"
wait 2.5
expect active "WinPanel"
click-any "NextLevel1" "NextLevel2"
frames 3
expect scene 56
# Level 56 is even: it opens with the interstitial loaded meanwhile.
expect active "AdPanel"
click "AdCloseButton"
frames 2
click "SkipButton"
frames 3
expect scene 57
expect pref "BrainX" 0
]=])
function(run)
  execute_process(COMMAND ${TRICKERY} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "trickery ${ARGN}: exit ${rc}\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

set(play --headless --script ${WORK}/play.txt --level 55 --seed 1)
run(${play} --prefs ${WORK}/prefs --trace ${WORK}/with.jsonl)
if(NOT EXISTS ${WORK}/prefs/analytics.jsonl)
  message(FATAL_ERROR "the play-through left no prefs/analytics.jsonl")
endif()
# Keeping the events adds nothing to the trace: the same run without a folder traces the same.
run(${play} --trace ${WORK}/without.jsonl)
file(READ ${WORK}/with.jsonl with)
file(READ ${WORK}/without.jsonl without)
if(NOT with STREQUAL without)
  message(FATAL_ERROR "the trace differs when the events are kept in a file")
endif()

set(expected [=[
level  starts    wins   skips   hints
   55       0       1       0       1
   56       1       0       1       0
total       1       1       1       1
]=])
run(--analytics-report --prefs ${WORK}/prefs)
string(FIND "${out}" "${expected}" at)
if(at EQUAL -1 OR NOT out MATCHES "prefs/analytics.jsonl")
  message(FATAL_ERROR "report after one run:\n${out}\nexpected to contain:\n${expected}")
endif()

# A second run adds to the same file; a line a crash cut short is skipped, not fatal.
run(${play} --prefs ${WORK}/prefs)
file(APPEND ${WORK}/prefs/analytics.jsonl "{\"time\":\"2026-")
run(--analytics-report --prefs ${WORK}/prefs)
set(expected [=[
   55       0       2       0       2
   56       2       0       2       0
total       2       2       2       2
1 unreadable lines skipped
]=])
string(FIND "${out}" "${expected}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "report after two runs:\n${out}\nexpected to contain:\n${expected}")
endif()

# No file yet is no error; the report takes no play options.
run(--analytics-report --prefs ${WORK}/empty)
if(NOT out MATCHES "No analytics events yet")
  message(FATAL_ERROR "report of an empty folder:\n${out}")
endif()
execute_process(COMMAND ${TRICKERY} --analytics-report --headless --script ${WORK}/play.txt
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
if(NOT rc EQUAL 2)
  message(FATAL_ERROR "--analytics-report with --headless: exit ${rc}, expected 2")
endif()
