#!/usr/bin/env bash
# Builds the fuzz flavour (clang, libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each fuzz target for a bounded time
# from its seed corpus in fuzz/corpus/<Name>. Any finding (a crash, a failed
# check, a leak, an input that runs too long) fails the run; its input is kept
# in build/fuzz/findings. The new inputs a run finds are not kept.
#   FUZZ_SECONDS   time for each target (default 30)
#   FUZZ_SEED      the fuzzer's random seed (default 1): runs are repeatable,
#                  a short run on one machine tries the inputs that a long run
#                  there with the same seed tried first
#   arguments      the targets to run (default: all), e.g. EditSequence
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup-fuzz.sh"
"$root/scripts/build.sh" fuzz

seconds=${FUZZ_SECONDS:-30}
seed=${FUZZ_SEED:-1}
bin="$root/build/fuzz/bin"
findings="$root/build/fuzz/findings"
mkdir -p "$findings"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
    for target in "$bin"/fuzz_*; do
        names+=("$(basename "$target" | sed 's/^fuzz_//')")
    done
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=()
for name in "${names[@]}"; do
    corpus="$root/fuzz/corpus/$name"
    options=(-max_total_time="$seconds" -seed="$seed" -timeout=25 -rss_limit_mb=4096
             -print_final_stats=1 -artifact_prefix="$findings/$name-")
    [ -f "$root/fuzz/$name.dict" ] && options+=(-dict="$root/fuzz/$name.dict")
    mkdir -p "$work/$name"
    log="$work/$name.log"
    if "$bin/fuzz_$name" "${options[@]}" "$work/$name" "$corpus" >"$log" 2>&1; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        coverage=$(grep -E '^#[0-9]+.*(DONE|pulse|NEW|REDUCE)' "$log" | tail -1 |
                   grep -oE 'cov: [0-9]+ ft: [0-9]+')
        echo "fuzz $name: ${runs:-?} runs, ${coverage:-no coverage line}, no finding"
    else
        echo "fuzz $name: FINDING" >&2
        grep -vE '^#[0-9]+' "$log" | tail -60 >&2
        failed+=("$name")
    fi
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzz targets with findings: ${failed[*]} (inputs in $findings)" >&2
    exit 1
fi
