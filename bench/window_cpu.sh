#!/usr/bin/env bash
# The window's CPU use under Xvfb (Mesa's software renderer) at 1920x1080
# (a window the size of the screen): in the main menu (Escape), in level 0's
# opening and in play (level 16's stored run, then the levels after it),
# each as the nal process's CPU time (all its threads) over a span, in
# percent of one core. Targets: the menu under 10 %, play under 60 %.
#   bench/window_cpu.sh [NAL_BINARY] [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
NAL="${1:-build/release/nal}"
SECONDS_MEASURED="${2:-10}"
NAL="$(realpath "$NAL")"
REPLAY="$(realpath replays/level_016.replay)"

if [[ -z "${NAL_WINDOW_CPU_INSIDE:-}" ]]; then
    exec env NAL_WINDOW_CPU_INSIDE=1 xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$NAL" "$SECONDS_MEASURED"
fi

ticks() {  # user + system time of the process so far, in clock ticks
    awk '{print $14 + $15}' "/proc/$1/stat"
}

measure() {  # name pid: prints the CPU share over SECONDS_MEASURED
    local before after hz
    hz=$(getconf CLK_TCK)
    before=$(ticks "$2")
    sleep "$SECONDS_MEASURED"
    after=$(ticks "$2")
    awk -v n="$1" -v a="$after" -v b="$before" -v hz="$hz" -v s="$SECONDS_MEASURED" \
        'BEGIN { printf "%-7s %5.1f %% of one core over %d s\n", n, 100 * (a - b) / hz / s, s }'
}

run() {  # name, then nal's options
    local name="$1"
    shift
    local data
    data=$(mktemp -d)
    SDL_AUDIODRIVER=dummy "$NAL" --windowed --mute --data-dir "$data" "$@" >/dev/null 2>&1 &
    local pid=$!
    # Xvfb has no window manager to honour a full-screen request: the window
    # is made the screen's size by hand.
    local window
    window=$(xdotool search --sync --onlyvisible --pid "$pid" | head -1)
    xdotool windowmove "$window" 0 0 windowsize --sync "$window" 1920 1080
    sleep 3  # started, level built
    if [[ "$name" == menu ]]; then
        xdotool windowfocus --sync "$window" key Escape
        sleep 6  # the menu has faded in
    fi
    measure "$name" "$pid"
    kill -TERM "$pid"
    wait "$pid" || true
    rm -rf "$data"
}

run menu
# Level 0's opening as a player sees it (no replay: the drawing-size cap
# applies to the window, as it did): texts typed and spoken, redrawn as they change.
run opening --level 0
# Play: the cube moving every frame (a replay lays the game out on the
# headless 1280x720 surface and the window draws it at its own size).
run play --level 16 --replay "$REPLAY" --frames 100000
