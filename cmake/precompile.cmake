# Precompiled headers: the standard and library headers most files include (the JSON library, the
# test framework) are parsed once per target instead of once per file. Headers of our own stay
# out, so editing one rebuilds only the files that include it.
option(KESTRION_PRECOMPILE "Precompile the common standard and library headers" ON)

set(KESTRION_PRECOMPILED_HEADERS
    <algorithm> <array> <cstdint> <filesystem> <functional> <map> <memory> <optional> <string>
    <string_view> <utility> <vector> <nlohmann/json.hpp>)

# kestrion_precompile(<target> [TESTS] [REUSE_FROM <other>])
#   TESTS       also precompile GoogleTest
#   REUSE_FROM  use <other>'s precompiled headers (same compile flags) instead of making new ones
function(kestrion_precompile target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "TESTS" "REUSE_FROM" "")
  if(NOT KESTRION_PRECOMPILE)
    return()
  endif()
  if(ARG_REUSE_FROM)
    target_precompile_headers(${target} REUSE_FROM ${ARG_REUSE_FROM})
    return()
  endif()
  set(headers ${KESTRION_PRECOMPILED_HEADERS})
  if(ARG_TESTS)
    list(APPEND headers <gtest/gtest.h>)
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
