#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. Needs no display and no sound device.
#   ./test.sh                 optimised
#   ./test.sh sanitize        under AddressSanitizer and UndefinedBehaviorSanitizer
#   ./test.sh fuzz [SECONDS]  explores each fuzz target with libFuzzer for that long (60 by default), three at a time
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

usage="usage: ./test.sh [sanitize | fuzz [SECONDS]]"

# fuzz SECONDS
# What a target finds that its corpus lacks goes to build/fuzz/finds/<target>/, to be added to tests/fuzz/corpus/ if
# it is worth keeping; an input that finds a fault in this run goes to build/fuzz/crashes/, exploring goes on, and
# the run fails naming it. AddressSanitizer's watch on stack frames after their return would take three quarters of
# the time.
fuzz() {
    local seconds=$1 program name log crashes
    export ASAN_OPTIONS=detect_stack_use_after_return=0 UBSAN_OPTIONS=print_stacktrace=1 \
        ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-16/bin/llvm-symbolizer LSAN_OPTIONS=suppressions=tests/fuzz/leaks.supp
    build fuzz vorlex_fuzz_targets
    rm -rf build/fuzz/crashes build/fuzz/logs
    mkdir -p build/fuzz/finds build/fuzz/crashes build/fuzz/logs
    for program in build/fuzz/bin/vorlex-fuzz-*; do
        name=${program##*/vorlex-fuzz-}
        mkdir -p "build/fuzz/finds/$name"
        echo "Exploring $name for $seconds seconds"
        "$program" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 -max_total_time="$seconds" -timeout=10 \
            -artifact_prefix="build/fuzz/crashes/$name-" "build/fuzz/finds/$name" "tests/fuzz/corpus/$name" \
            >"build/fuzz/logs/$name.log" 2>&1 &
        while (($(jobs -r | wc -l) >= 3)); do wait -n || true; done
    done
    wait || true

    for log in build/fuzz/logs/*.log; do
        printf '%-14s %s\n' "$(basename "$log" .log)" "$(grep -o 'cov: .* exec/s: [0-9]*' "$log" | tail -1)"
    done
    crashes=$(find build/fuzz/crashes -type f)
    [[ -z $crashes ]] || fail "inputs that found a fault (see build/fuzz/logs/):"$'\n'"$crashes"
}

case "${1:-}" in
    "") preset=release ;;
    sanitize) preset=sanitize ;;
    fuzz)
        seconds=${2:-60}
        [[ $# -le 2 && $seconds =~ ^[0-9]+$ ]] || fail "$usage"
        install_missing_packages
        fuzz "$seconds"
        exit ;;
    *) fail "$usage" ;;
esac
[[ $# -le 1 ]] || fail "$usage"

install_missing_packages
build $preset
ctest --preset $preset --parallel "$(nproc)"
