#!/usr/bin/env bash
# Formats the C++ sources in place with clang-format and the project's .clang-format.
# Generated tables (*.inc) keep their generators' layout.
# With --check, changes nothing and fails naming each file that differs (CI runs it).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = "--check" ]; then
  differing=$(git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run 2>&1 |
                grep -E '^[^ ].*: (warning|error):' | cut -d: -f1 | sort -u || true)
  if [ -n "$differing" ]; then
    echo "These files differ from .clang-format (bash tools/format.sh formats them):"
    echo "$differing" | sed 's/^/  /'
    exit 1
  fi
  exit 0
fi
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i
