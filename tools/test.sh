#!/usr/bin/env bash
# Sets up, builds (debug, with address and undefined-behaviour sanitizers) and runs every test.
# An argument names another preset to build and test the same way (CI runs "clang" too).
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
# ctest lists skipped tests without their reasons; each skip's message starts "skipped:".
log=build/$preset/Testing/Temporary/LastTest.log
if [ -f "$log" ] && grep -q '^skipped: ' "$log"; then
  echo "Why tests were skipped:"
  awk '/^[0-9]+\/[0-9]+ Test: /{name=$3} /^skipped: /{print "  " name ": " substr($0, 10)}' "$log"
fi
exit "$status"
