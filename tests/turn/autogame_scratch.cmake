# The autogame prints only its own lines, and its scratch folder goes whichever way the run ends:
# at the end, when its output closes early, on SIGINT and on SIGTERM. Each run gets a temporary
# folder of its own (TMPDIR) that must be empty afterwards.
set(tmp ${CMAKE_CURRENT_BINARY_DIR}/autogame_scratch_tmp)

function(expect_no_scratch_left how)
  file(GLOB left ${tmp}/*)
  if(left)
    message(FATAL_ERROR "${how}: the run left ${left}")
  endif()
endfunction()

function(fresh_tmp)
  file(REMOVE_RECURSE ${tmp})
  file(MAKE_DIRECTORY ${tmp})
endfunction()

# A normal run: a line per turn and the hash, nothing else on either stream.
fresh_tmp()
execute_process(COMMAND env TMPDIR=${tmp} ${TOOL} --seed 5 --turns 3
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the run failed: ${rc}\n${err}")
endif()
if(NOT err STREQUAL "")
  message(FATAL_ERROR "the run wrote to stderr:\n${err}")
endif()
if(NOT out MATCHES "^(turn [0-9]+ [^\n]*\n)(turn [0-9]+ [^\n]*\n)(turn [0-9]+ [^\n]*\n)hash [0-9a-f]+\n$")
  message(FATAL_ERROR "lines other than its own:\n${out}")
endif()
expect_no_scratch_left("a run to its end")

# Its output closes after the first line.
fresh_tmp()
execute_process(COMMAND env TMPDIR=${tmp} ${TOOL} --seed 5 --turns 100000
                COMMAND head -n 1
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT out MATCHES "^turn 1 ")
  message(FATAL_ERROR "no first line:\n${out}\n${err}")
endif()
expect_no_scratch_left("a closed output")

# Asked to stop while it plays.
foreach(signal INT TERM)
  fresh_tmp()
  execute_process(COMMAND env TMPDIR=${tmp} timeout --preserve-status -s ${signal} 3 ${TOOL} --seed 5 --turns 100000
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT out MATCHES "^turn 1 ")
    message(FATAL_ERROR "SIG${signal} came before the first turn; nothing was tested:\n${err}")
  endif()
  if(rc EQUAL 0)
    message(FATAL_ERROR "SIG${signal} did not stop the run")
  endif()
  expect_no_scratch_left("SIG${signal}")
endforeach()
file(REMOVE_RECURSE ${tmp})
