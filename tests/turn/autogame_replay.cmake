# Two separate runs of the autogame with the same arguments must print the same lines and hash
# (nothing may depend on addresses, the clock or an unseeded generator).
foreach(run 1 2)
  execute_process(COMMAND ${TOOL} --seed 424242 --turns 40 --difficulty 3
                  OUTPUT_VARIABLE out${run} RESULT_VARIABLE rc${run} ERROR_QUIET)
  if(NOT rc${run} EQUAL 0)
    message(FATAL_ERROR "run ${run} of the autogame failed: ${rc${run}}")
  endif()
endforeach()
if(NOT out1 STREQUAL out2)
  message(FATAL_ERROR "two runs differ:\n${out1}\n---\n${out2}")
endif()
if(NOT out1 MATCHES "hash [0-9a-f]+\n$")
  message(FATAL_ERROR "no hash at the end:\n${out1}")
endif()
