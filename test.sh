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
# of its own, with its temporary files in build/fuzz/tmp/<target>/, and the group and the files end with the fuzzer,
# and with the run however it is stopped. AddressSanitizer's watch on stack frames after their return would take
# three quarters of the time.
declare -A fuzzers=() fuzzer_starts=()
fuzz_failures=()
# The fuzzer being started, and the last one noted in fuzzers: a stop that comes in between finds it by $!.
fuzzer_starting=
fuzzer_noted=
# The fuzzers, by name, that outlived SIGKILL, whose temporary files stay.
declare -A fuzzers_left=()

# Prints those of the given fuzzers (their leaders' pids) that still run, each followed by a space: whose group holds
# a process that is not a zombie, or which have not made their group yet. A zombie has ended: a worker that outlives
# its fuzzer may stay one where the first process does not reap what it adopts.
running_fuzzers() {
    local own stat line state group pid alive=" "
    read -r line </proc/$$/stat
    line=${line##*) }
    line=${line#* * }
    own=${line%% *}
    for stat in /proc/[0-9]*/stat; do
        { read -r line <"$stat"; } 2>/dev/null || continue
        pid=${line%% *}
        line=${line##*) }
        state=${line%% *}
        line=${line#* * }
        group=${line%% *}
        [[ $state == Z ]] && continue
        alive+="$group "
        # One that has not called setsid yet is still in the run's own group.
        [[ $group == "$own" ]] && alive+="$pid "
    done
    for pid in "$@"; do
        [[ $alive == *" $pid "* ]] && printf '%s ' "$pid"
    done
    return 0
}

# signal_fuzzers SIGNAL PID...
# Signals each fuzzer's group, or the fuzzer alone if it has not made its group yet.
signal_fuzzers() {
    local signal=$1 pid
    shift
    for pid in "$@"; do
        kill "-$signal" -- "-$pid" 2>/dev/null || [[ -z $(running_fuzzers "$pid") ]] ||
            kill "-$signal" "$pid" 2>/dev/null || true
    done
}

# end_fuzzers PID...
# Ends the given fuzzers with all that they started, and removes their temporary files. Their workers may outlive
# them, and one that the signal catches while it allocates never ends, so what still runs after a few seconds is
# killed. The signal goes again at each look, to a worker that a fuzzer started as it ended; and as a look misses a
# process that starts while it reads, a fuzzer has ended when two looks in a row find nothing of it.
end_fuzzers() {
    local pid signal deadline running still left=("$@")
    local -A unseen=()
    for signal in TERM KILL; do
        deadline=$((${EPOCHREALTIME/[.,]/} + 3000000))
        while ((${#left[@]})) && ((${EPOCHREALTIME/[.,]/} < deadline)); do
            signal_fuzzers $signal "${left[@]}"
            sleep 0.1
            running=" $(running_fuzzers "${left[@]}")"
            still=()
            for pid in "${left[@]}"; do
                if [[ $running == *" $pid "* ]]; then
                    unset "unseen[$pid]"
                    still+=("$pid")
                elif [[ ! -v unseen[$pid] ]]; then
                    unseen[$pid]=1
                    still+=("$pid")
                fi
            done
            left=("${still[@]}")
        done
    done
    for pid in "$@"; do
        if [[ " ${left[*]} " == *" $pid "* && ! -v unseen[$pid] ]]; then
            echo "$(basename "$0"): ${fuzzers[$pid]} still runs after SIGKILL, in process group $pid" >&2
            fuzzers_left[${fuzzers[$pid]}]=1
        else
            rm -rf "build/fuzz/tmp/${fuzzers[$pid]}"
        fi
    done
}

# The fuzzers still running, with all that they started, and the temporary files of all, one about to start
# included.
stop_fuzzers() {
    local folder
    [[ ${!-} == "$fuzzer_noted" ]] || fuzzers[$!]=$fuzzer_starting
    ((${#fuzzers[@]} == 0)) || end_fuzzers "${!fuzzers[@]}"
    fuzzers=()
    for folder in build/fuzz/tmp/*; do
        [[ ! -e $folder || -v fuzzers_left[${folder##*/}] ]] || rm -rf "$folder"
    done
    rmdir build/fuzz/tmp 2>/dev/null || true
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
    # What it started may outlive it.
    end_fuzzers "$pid"
    unset "fuzzers[$pid]" "fuzzer_starts[$pid]"
}

fuzz() {
    local seconds=$1 program name corpus log crashes
    # Set before anything runs: a shell that waits for a command which then ends well takes an INT for the command's
    # and goes on. A second signal must not cut the stopping short. HUP comes from a closed terminal.
    trap 'trap "" INT TERM HUP; stop_fuzzers; exit 129' HUP
    trap 'trap "" INT TERM HUP; stop_fuzzers; exit 130' INT
    trap 'trap "" INT TERM HUP; stop_fuzzers; exit 143' TERM
    install_missing_packages
    export ASAN_OPTIONS=detect_stack_use_after_return=0 UBSAN_OPTIONS=print_stacktrace=1 \
        ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-16/bin/llvm-symbolizer LSAN_OPTIONS=suppressions=tests/fuzz/leaks.supp
    build fuzz vorlex_fuzz_targets
    # What a run that was killed outright left in build/fuzz/tmp/ goes too.
    rm -rf build/fuzz/crashes build/fuzz/logs build/fuzz/tmp
    mkdir -p build/fuzz/finds build/fuzz/crashes build/fuzz/logs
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
        mkdir -p "build/fuzz/finds/$name" "build/fuzz/tmp/$name"
        echo "Exploring $name for $seconds seconds"
        local start=${EPOCHREALTIME/[.,]/}
        fuzzer_starting=$name
        TMPDIR=$PWD/build/fuzz/tmp/$name setsid "$program" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 \
            -ignore_ooms=1 -max_total_time="$seconds" -timeout=10 -artifact_prefix="build/fuzz/crashes/$name-" \
            "build/fuzz/finds/$name" "$corpus" >"build/fuzz/logs/$name.log" 2>&1 &
        fuzzers[$!]=$name
        fuzzer_starts[$!]=$start
        fuzzer_noted=$!
    done
    while ((${#fuzzers[@]})); do reap_fuzzer "$seconds"; done
    trap - INT TERM HUP
    rmdir build/fuzz/tmp 2>/dev/null || true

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
        fuzz "$seconds"
        exit ;;
    *) fail "$usage" ;;
esac
[[ $# -le 1 ]] || fail "$usage"

install_missing_packages
build $preset
ctest --preset $preset --parallel "$(nproc)"
