#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite.
#   scripts/test.sh [Release|Debug|Asan]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_TYPE="${1:-Release}"
scripts/setup.sh "$BUILD_TYPE"
BUILD_DIR="build/$(echo "$BUILD_TYPE" | tr '[:upper:]' '[:lower:]')"
cd "$BUILD_DIR"
status=0
# Twice the cores: the window tests spend most of their time waiting on the
# frame clock under Xvfb, not on a CPU.
ctest --output-on-failure -j "$((2 * $(nproc)))" --timeout 900 2>&1 | tee ctest.log || status=$?
# The one-line summary CI reads.
summary=$(grep -E '^[0-9]+% tests passed' ctest.log | tail -1 || true)
echo "tests ($BUILD_TYPE): ${summary:-no summary}"
exit "$status"
