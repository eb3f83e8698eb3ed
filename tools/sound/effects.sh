#!/usr/bin/env bash
# Synthesises the device effects with sox into $EFFECTS_DIR (OGG).
set -euo pipefail

effect() { # NAME then sox synth/effect arguments
    local name=$1
    shift
    sox -q -n -r 44100 -c 1 -C 3 "$EFFECTS_DIR/$name.ogg" "$@"
}

generate_effects() {
    mkdir -p "$EFFECTS_DIR"
    effect button_on synth 0.12 sine 600:1200 fade q 0.005 0.12 0.05 vol 0.6
    effect button_off synth 0.12 sine 1200:600 fade q 0.005 0.12 0.05 vol 0.6
    # One chime per circuit colour, up a pentatonic scale.
    local notes=(C5 D5 E5 G5 A5 C6 D6 E6) i
    for i in "${!notes[@]}"; do
        effect "circuit_$i" synth 0.35 pluck "${notes[$i]}" synth 0.35 sine "${notes[$i]}" remix - \
            fade q 0.005 0.35 0.3 vol 0.5
    done
    # A rising arpeggio: one note per channel, each delayed, then mixed down.
    effect level_passed synth 0.7 pluck C5 pluck E5 pluck G5 pluck C6 delay 0 0.1 0.2 0.3 remix - \
        fade q 0.005 0.7 0.2 vol 0.8
    effect level_retry synth 0.45 sawtooth 220:90 fade q 0.01 0.45 0.2 vol 0.4
    effect chip synth 0.04 square 2000 fade q 0.002 0.04 0.02 vol 0.3
    effect gunshot synth 0.25 brownnoise fade q 0.001 0.25 0.22 lowpass 1800 vol 0.9
}
