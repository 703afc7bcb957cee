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
# the run fails naming it. A target without a corpus or with an empty one, or whose fuzzer ends with an error or before
# its time (one that crashes at start leaves no input behind), fails the run too. Each fuzzer runs in a process group
# of its own, which ends with the run however it is stopped. AddressSanitizer's watch on stack frames after their
# return would take three quarters of the time.
declare -A fuzzers=() fuzzer_starts=()
fuzz_failures=()

# The fuzzers still running, with all that they started.
stop_fuzzers() {
    local pid
    for pid in "${!fuzzers[@]}"; do kill -TERM -- "-$pid" 2>/dev/null || true; done
    for pid in "${!fuzzers[@]}"; do wait "$pid" 2>/dev/null || true; done
    fuzzers=()
}

# Waits for one fuzzer to end, and notes its failure.
reap_fuzzer() {
    local seconds=$1 pid status=0 elapsed now
    wait -n -p pid "${!fuzzers[@]}" || status=$?
    now=${EPOCHREALTIME/[.,]/}
    elapsed=$(((now - fuzzer_starts[$pid]) / 1000000))
    if ((status != 0)); then
        fuzz_failures+=("${fuzzers[$pid]} ended with status $status after $elapsed s (see build/fuzz/logs/)")
    elif ((now - fuzzer_starts[$pid] < seconds * 1000000)); then
        fuzz_failures+=("${fuzzers[$pid]} ended after $elapsed s of $seconds (see build/fuzz/logs/)")
    fi
    unset "fuzzers[$pid]" "fuzzer_starts[$pid]"
}

fuzz() {
    local seconds=$1 program name corpus log crashes
    export ASAN_OPTIONS=detect_stack_use_after_return=0 UBSAN_OPTIONS=print_stacktrace=1 \
        ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-16/bin/llvm-symbolizer LSAN_OPTIONS=suppressions=tests/fuzz/leaks.supp
    build fuzz vorlex_fuzz_targets
    rm -rf build/fuzz/crashes build/fuzz/logs
    mkdir -p build/fuzz/finds build/fuzz/crashes build/fuzz/logs
    trap 'stop_fuzzers; exit 130' INT
    trap 'stop_fuzzers; exit 143' TERM
    for program in build/fuzz/bin/vorlex-fuzz-*; do
        name=${program##*/vorlex-fuzz-}
        corpus=tests/fuzz/corpus/$name
        if [[ ! -d $corpus ]]; then
            fuzz_failures+=("$name has no corpus in $corpus")
            continue
        elif [[ -z $(find "$corpus" -type f -print -quit) ]]; then
            fuzz_failures+=("$name has an empty corpus in $corpus")
            continue
        fi
        while ((${#fuzzers[@]} >= 3)); do reap_fuzzer "$seconds"; done
        mkdir -p "build/fuzz/finds/$name"
        echo "Exploring $name for $seconds seconds"
        local start=${EPOCHREALTIME/[.,]/}
        setsid "$program" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 -max_total_time="$seconds" \
            -timeout=10 -artifact_prefix="build/fuzz/crashes/$name-" "build/fuzz/finds/$name" "$corpus" \
            >"build/fuzz/logs/$name.log" 2>&1 &
        fuzzers[$!]=$name
        fuzzer_starts[$!]=$start
    done
    while ((${#fuzzers[@]})); do reap_fuzzer "$seconds"; done
    trap - INT TERM

    for log in build/fuzz/logs/*.log; do
        printf '%-14s %s\n' "$(basename "$log" .log)" "$(grep -o 'cov: .* exec/s: [0-9]*' "$log" | tail -1 || true)"
    done
    crashes=$(find build/fuzz/crashes -type f)
    [[ -z $crashes ]] || fuzz_failures+=("inputs that found a fault (see build/fuzz/logs/):"$'\n'"$crashes")
    ((${#fuzz_failures[@]} == 0)) || fail "$(printf '%s\n' "${fuzz_failures[@]}")"
}

case "${1:-}" in
    "") preset=release ;;
    sanitize) preset=sanitize ;;
    fuzz)
        # An empty SECONDS is refused, not taken for the default.
        seconds=60
        (($# < 2)) || seconds=$2
        # libFuzzer takes 0 for no limit at all.
        [[ $# -le 2 && $seconds =~ ^[1-9][0-9]{0,5}$ ]] || fail "$usage (SECONDS from 1 to 999999)"
        install_missing_packages
        fuzz "$seconds"
        exit ;;
    *) fail "$usage" ;;
esac
[[ $# -le 1 ]] || fail "$usage"

install_missing_packages
build $preset
ctest --preset $preset --parallel "$(nproc)"
