#!/usr/bin/env bash
# Sets up, builds (release) and starts the game. Extra arguments go to kestrion.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset release
# Only the game and the libraries it links: the tests and benchmarks are the test command's.
cmake --build --preset release --target kestrion
exec ./build/release/app/kestrion "$@"
