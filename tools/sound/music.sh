#!/usr/bin/env bash
# Synthesises the game's music with sox: each track is a chord progression
# (soft pads) under a plucked melody, repeated into a loop of about half a
# minute. Sourced by generate_sounds.sh; writes OGG files into $MUSIC_DIR.
set -euo pipefail

RATE=44100

# bar OUT SECONDS PAD_WAVE "CHORD NOTES" "MELODY NOTES" — one bar: a chord held
# for the whole bar and a melody of equal steps ("-" is a rest).
bar() {
    local out=$1 len=$2 wave=$3 chord=$4 melody=$5 tmp
    tmp=$(mktemp -d)
    local pad_args=() n
    for n in $chord; do pad_args+=("$wave" "$n"); done
    sox -q -n -r $RATE -c 1 "$tmp/pad.wav" synth "$len" "${pad_args[@]}" \
        remix - fade q 0.08 "$len" 0.25 vol 0.22
    local steps=($melody) parts=() i=0
    local step_len
    step_len=$(awk -v l="$len" -v n="${#steps[@]}" 'BEGIN { printf "%.4f", l / n }')
    for n in "${steps[@]}"; do
        if [[ $n == "-" ]]; then
            sox -q -n -r $RATE -c 1 "$tmp/m$i.wav" trim 0 "$step_len"
        else
            sox -q -n -r $RATE -c 1 "$tmp/m$i.wav" synth "$step_len" pluck "$n" fade q 0.005 "$step_len" 0.05 vol 0.5
        fi
        parts+=("$tmp/m$i.wav")
        i=$((i + 1))
    done
    sox -q "${parts[@]}" "$tmp/melody.wav"
    sox -q -m "$tmp/pad.wav" "$tmp/melody.wav" "$out"
    rm -rf "$tmp"
}

# track NAME BAR_SECONDS PAD_WAVE REPEATS then lines "CHORD|MELODY" on stdin.
track() {
    local name=$1 len=$2 wave=$3 repeats=$4 tmp i=0 line bars=()
    tmp=$(mktemp -d)
    while IFS='|' read -r chord melody; do
        [[ -z $chord ]] && continue
        bar "$tmp/b$i.wav" "$len" "$wave" "$chord" "$melody"
        bars+=("$tmp/b$i.wav")
        i=$((i + 1))
    done
    local all=() r
    for ((r = 0; r < repeats; r++)); do all+=("${bars[@]}"); done
    sox -q "${all[@]}" -C 3 "$MUSIC_DIR/$name.ogg" reverb 40 50 60 norm -3
    rm -rf "$tmp"
}

generate_music() {
    mkdir -p "$MUSIC_DIR"
    # Calibration: calm, bright arpeggios.
    track "Learn" 2.4 sine 3 <<'T'
C3 G3 E4|C5 E5 G5 E5 C5 E5 G5 C6
A2 E3 C4|A4 C5 E5 C5 A4 C5 E5 A5
F2 C3 A3|F4 A4 C5 A4 F4 A4 C5 F5
G2 D3 B3|G4 B4 D5 B4 G4 B4 D5 G5
T
    # Causality: a waltz, three beats to the bar.
    track "Valse" 1.8 triangle 3 <<'T'
D3 A3 F4|D5 F5 A5 F5 A5 D6
A2 E3 C#4|C#5 E5 A5 E5 A5 C#6
G2 D3 B3|B4 D5 G5 D5 G5 B5
A2 E3 C#4|A4 C#5 E5 - E5 -
T
    # Gravity: floating fifths.
    track "Original" 2.8 sine 3 <<'T'
E3 B3 G4|E5 - B5 - G5 - B5 -
C3 G3 E4|C5 - G5 - E5 - G5 -
D3 A3 F#4|D5 - A5 - F#5 - A5 -
B2 F#3 D#4|B4 - F#5 - D#5 - F#5 -
T
    # Logic: a low, ticking minor.
    track "Suspens" 2.4 square 3 <<'T'
A2 E3|A3 - A3 - C4 - A3 -
F2 C3|F3 - F3 - A3 - F3 -
G2 D3|G3 - G3 - B3 - D4 -
E2 B2|E3 - G#3 - B3 - E4 -
T
    # Jumps: brisk and cheerful.
    track "Practice" 1.6 triangle 4 <<'T'
G2 D3 B3|G4 B4 D5 G5 D5 B4 G4 D5
C3 G3 E4|C5 E5 G5 C6 G5 E5 C5 G4
D3 A3 F#4|D5 F#5 A5 D6 A5 F#5 D5 A4
G2 D3 B3|G4 - G4 B4 D5 - G5 -
T
    # Reflexion: slow, thoughtful pads.
    track "Reflexion" 3.2 sine 2 <<'T'
D3 A3 F4 C5|F5 - - E5 - - D5 -
Bb2 F3 D4 A4|D5 - - C5 - - A4 -
G2 D3 Bb3 F4|Bb4 - - A4 - - G4 -
A2 E3 C#4 G4|A4 - C#5 - E5 - A5 -
T
    # How to kill a N.A.L.: cold and mechanical.
    track "New Cycle" 2.0 square 3 <<'T'
C3 G3|C4 C4 G4 C4 Eb4 C4 G4 Bb4
Ab2 Eb3|Ab3 Ab3 Eb4 Ab3 C4 Ab3 Eb4 G4
Bb2 F3|Bb3 Bb3 F4 Bb3 D4 Bb3 F4 Ab4
G2 D3|G3 G3 D4 G3 B3 D4 G4 B4
T
    # Ascension: running eighths.
    track "Run" 1.4 triangle 4 <<'T'
E3 B3 G4|E5 G5 B5 G5 E5 G5 B5 E6
C3 G3 E4|C5 E5 G5 E5 C5 E5 G5 C6
D3 A3 F#4|D5 F#5 A5 F#5 D5 F#5 A5 D6
B2 F#3 D#4|B4 D#5 F#5 D#5 B4 D#5 F#5 B5
T
    # The last rooms: a broad, hopeful anthem.
    track "NAL" 2.6 sine 3 <<'T'
C3 G3 E4 G4|C5 - E5 - G5 - C6 -
F2 C3 A3 C4|A4 - C5 - F5 - A5 -
G2 D3 B3 D4|B4 - D5 - G5 - B5 -
C3 G3 E4 G4|C6 - G5 - E5 - C5 -
T
}
