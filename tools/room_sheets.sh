#!/usr/bin/env bash
# One contact sheet per chapter: every room of the chapter drawn whole
# (nal --room-picture), in a grid with its level number, written to
# BUILD/rooms/chapter_C.png. Generated output: never committed.
#   tools/room_sheets.sh [BUILD]      (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${1:-build/release}"
NAL="$BUILD/nal"
if [[ ! -x "$NAL" ]]; then
    echo "room_sheets: $NAL is not built (cmake --build $BUILD)" >&2
    exit 1
fi
OUT="$BUILD/rooms"
mkdir -p "$OUT"
pids=()
for chapter in 0 1 2 3 4 5 6 7 8; do
    "$NAL" --headless --chapter-sheet "$chapter" "$OUT/chapter_$chapter.png" &
    pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
if ((status)); then
    echo "room_sheets: a chapter failed (see above)" >&2
    exit 1
fi
echo "room_sheets: wrote $OUT/chapter_0.png ... chapter_8.png"
