#!/usr/bin/env bash
# Generates the game's sounds into assets/Sounds/ (not committed): music and
# effects synthesised with sox, VURORA's voice spoken by espeak-ng from the
# English subtitle lines. Skipped when nothing they are made from changed.
#   tools/generate_assets.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:?build folder}
ASSETS=assets
SOUNDS=$ASSETS/Sounds
export MUSIC_DIR=$SOUNDS/Music EFFECTS_DIR=$SOUNDS/Effects VOICE_DIR=$SOUNDS/Voice

lines_tool="$BUILD_DIR/tools/voice_lines/nal-voice-lines"
lines=""
if [[ -x $lines_tool ]]; then lines=$("$lines_tool" en); fi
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
