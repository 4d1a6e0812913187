# The end of a check over the sources: fails listing the faults, one a line, under the heading
# "<count> <what>:", or else prints the summary.
function(report_source_faults faults what summary)
  if(faults)
    list(LENGTH faults count)
    string(REPLACE ";" "\n  " listed "${faults}")
    message(FATAL_ERROR "${count} ${what}:\n  ${listed}")
  endif()
  message(STATUS "${summary}")
endfunction()
