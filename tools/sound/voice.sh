#!/usr/bin/env bash
# Speaks VURORA's lines with espeak-ng and places each at its time in the
# clip with sox, so voice and subtitles stay together. Reads lines
# "KEY<TAB>SECONDS<TAB>TEXT" (TEXT with \n for line breaks) on stdin and
# writes $VOICE_DIR/KEY.ogg per voice key.
set -euo pipefail

VOICE="${NAL_VOICE:-en-gb+f3}"

speak_line() { # OUT TEXT
    local out=$1 text=$2
    # A slow, even delivery with a faint metallic echo: the facility's voice.
    espeak-ng -v "$VOICE" -s 140 -p 45 -w "$out.raw.wav" -- "$text"
    sox -q "$out.raw.wav" -r 44100 -c 1 "$out" echo 0.8 0.7 12 0.25 vol 0.9
    rm -f "$out.raw.wav"
}

generate_voice() {
    mkdir -p "$VOICE_DIR"
    local tmp
    tmp=$(mktemp -d)
    declare -A parts=()
    local key seconds text n=0
    while IFS=$'\t' read -r key seconds text; do
        [[ -z $key ]] && continue
        [[ -z $text ]] && continue  # a clearing line: silence
        text=${text//\\n/ }
        speak_line "$tmp/line$n.wav" "$text"
        sox -q "$tmp/line$n.wav" "$tmp/placed$n.wav" pad "$seconds" 0
        parts[$key]+="$tmp/placed$n.wav "
        n=$((n + 1))
    done
    for key in "${!parts[@]}"; do
        read -r -a files <<<"${parts[$key]}"
        if ((${#files[@]} == 1)); then
            sox -q "${files[0]}" -C 3 "$VOICE_DIR/$key.ogg"
        else
            # Lines do not overlap: mix at full volume each (-v 1 per input).
            local inputs=() f
            for f in "${files[@]}"; do inputs+=(-v 1 "$f"); done
            sox -q -m "${inputs[@]}" -C 3 "$VOICE_DIR/$key.ogg"
        fi
    done
    rm -rf "$tmp"
}
