#!/usr/bin/env bash
# Sets up, builds (debug: clang 14 with address and undefined-behaviour sanitizers) and runs every
# test. An argument names another preset to build and test the same way (CI runs "gcc" too).
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-debug}
bash tools/setup.sh
cmake --preset "$preset"
cmake --build --preset "$preset"
# The window tests need a display: without one they run on a virtual one.
status=0
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run > /dev/null; then
  xvfb-run -a -s "-screen 0 1280x2000x24" ctest --preset "$preset" || status=$?
else
  ctest --preset "$preset" || status=$?
fi
# Each test program runs whole (in shards), so the log holds every test's own lines: name each
# skipped test with its reason (the message starts "skipped:"), each failed test, and a test that
# never finished (a crash or a time-out ends its shard there).
log=build/$preset/Testing/Temporary/LastTest.log
if [ -f "$log" ]; then
  awk '
    /^[0-9]+\/[0-9]+ Test: / { name = $3; running = "" }
    /^\[ RUN      \] / { name = $4; running = $4 }
    /^\[       OK \] |^\[  SKIPPED \] / { running = "" }
    /^\[  FAILED  \] .* \([0-9]+ ms\)$/ { sub(/,$/, "", $4); failed[++nfailed] = $4; running = "" }
    /^skipped: / { skipped[++nskipped] = name ": " substr($0, 10) }
    /^<end of output>$/ { if (running != "") unfinished[++nunfinished] = running; running = "" }
    END {
      if (nskipped) { print "Why tests were skipped:"; for (i = 1; i <= nskipped; ++i) print "  " skipped[i] }
      if (nfailed) { print "Tests that failed:"; for (i = 1; i <= nfailed; ++i) print "  " failed[i] }
      if (nunfinished) { print "Tests that never finished (crashed or timed out):"; for (i = 1; i <= nunfinished; ++i) print "  " unfinished[i] }
    }' "$log"
fi
exit "$status"
