#!/usr/bin/env bash
# What the README's play command and the local online world build, in the release preset (GCC at
# -O3, where flow warnings differ from the sanitizer build): the game, the test server and the
# benchmarks; then the game is started headless for a few frames, and the long soak (eight whole
# games of two thousand turns, the world's invariants after every turn) runs, which only the
# release build holds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset release
cmake --build --preset release --target kestrion kestrion-test-server kestrion_bench soak_tests
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
./build/release/app/kestrion --headless --frames 120 --data-dir "$scratch"
ctest --preset release -L soak
