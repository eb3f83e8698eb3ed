#!/usr/bin/env bash
# Builds the libFuzzer harnesses (clang, with ASan and UBSan) into build/fuzz
# and runs each for SECONDS (default 60). New inputs go to build/fuzz/corpus/,
# findings to build/fuzz/findings/<target>/: copy one into
# tests/fuzz/regressions/<target>/ with its fix, and the normal suite plays it.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH="${1:-60}"
shift || true
BUILD=build/fuzz
if [[ ! -f "$BUILD/build.ninja" ]]; then
    CC=clang CXX=clang++ cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Fuzz -DNAL_FUZZ=ON \
        -DNAL_BUILD_TESTS=OFF -DNAL_BUILD_BENCH=OFF >/dev/null
fi
targets=("$@")
if ((${#targets[@]} == 0)); then
    targets=(replay_script settings_file config_file statistics_reply level_text command_line
        report_query)
fi
cmake --build "$BUILD" -j "$(nproc)" --target "${targets[@]/#/fuzz_}"

status=0
for t in "${targets[@]}"; do
    corpus="$BUILD/corpus/$t"
    findings="$BUILD/findings/$t"
    mkdir -p "$corpus" "$findings"
    cp -n tests/fuzz/corpus/"$t"/* "$corpus"/ 2>/dev/null || true
    log="$BUILD/$t.log"
    # -max_len: the deepest and largest documents worth trying stay small.
    if "$BUILD/fuzz/fuzz_$t" "$corpus" -max_total_time="$SECONDS_EACH" -max_len=16384 \
        -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$findings/" >"$log" 2>&1; then
        runs=$(grep -Eo 'Done [0-9]+ runs' "$log" | grep -Eo '[0-9]+' || echo "?")
        echo "fuzz $t: $runs executions in ${SECONDS_EACH} s, nothing found"
    else
        echo "fuzz $t: FINDING (see $log and $findings/)"
        tail -30 "$log"
        status=1
    fi
done
exit "$status"
