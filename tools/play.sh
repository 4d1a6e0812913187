#!/usr/bin/env bash
# Sets up, builds (release) and starts the game. Extra arguments go to kestrion.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset release
cmake --build --preset release
exec ./build/release/app/kestrion "$@"
