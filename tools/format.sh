#!/usr/bin/env bash
# Formats the C++ sources in place with clang-format and the project's .clang-format.
# Generated tables (*.inc) keep their generators' layout.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i
