#!/usr/bin/env bash
# Sets up, builds (debug, with address and undefined-behaviour sanitizers) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset debug
cmake --build --preset debug
# The window tests need a display: without one they run on a virtual one.
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run > /dev/null; then
  xvfb-run -a -s "-screen 0 1280x2000x24" ctest --preset debug
else
  ctest --preset debug
fi
