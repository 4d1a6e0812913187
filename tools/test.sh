#!/usr/bin/env bash
# Sets up, builds (debug, with address and undefined-behaviour sanitizers) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset debug
cmake --build --preset debug
ctest --preset debug
