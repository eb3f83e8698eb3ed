#!/usr/bin/env bash
# Generates the game's sounds into OUT_DIR/Sounds/ (never committed): music
# and effects synthesised with sox, VURORA's voice spoken by espeak-ng from
# the English subtitle lines that LINES_TOOL (nal-voice-lines) prints.
# Skipped when nothing they are made from changed. The build runs it (the
# target nal_sounds) into the build folder's assets/.
#   tools/generate_assets.sh OUT_DIR LINES_TOOL
set -euo pipefail
cd "$(dirname "$0")/.."
ASSETS=${1:?output folder}
lines_tool=${2:?the nal-voice-lines executable}
SOUNDS=$ASSETS/Sounds
export MUSIC_DIR=$SOUNDS/Music EFFECTS_DIR=$SOUNDS/Effects VOICE_DIR=$SOUNDS/Voice

lines=$("$lines_tool" en)
# Voice keys without subtitles get lines of their own, spoken the same way.
extra=$(grep -v '^#' tools/sound/extra_voice_lines.tsv)
lines=$(printf '%s\n%s' "$lines" "$extra")

stamp=$( (cat tools/sound/*.sh tools/sound/extra_voice_lines.tsv tools/generate_assets.sh; printf '%s' "$lines") | sha256sum | cut -d' ' -f1)
if [[ -f $ASSETS/.stamp && $(cat "$ASSETS/.stamp") == "$stamp" ]]; then
    exit 0
fi

echo "assets: generating sounds into $SOUNDS"
rm -rf "$SOUNDS"
source tools/sound/effects.sh
source tools/sound/music.sh
source tools/sound/voice.sh
generate_effects
generate_music
generate_voice <<<"$lines"
mkdir -p "$ASSETS"
echo "$stamp" >"$ASSETS/.stamp"
