#!/usr/bin/env bash
# Sets up, builds and starts NAL. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh Release
exec build/release/nal "$@"
