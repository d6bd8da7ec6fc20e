#!/usr/bin/env bash
# The checks that take too long for every change: those that are named, or else all of them.
# Each run prints one labelled line of figures, and keeps its whole output in build/long-runs.
set -euo pipefail
cd "$(dirname "$0")/.."
all_runs=(sweep campaign monkey sanitize gallery kills bench)
cores=$(nproc)
logs=build/long-runs

# start LABEL COMMAND...: runs the command as soon as a core is free. Commands with one label make up one run.
start() {
    local label=$1
    shift
    while (($(jobs -rp | wc -l) >= cores)); do wait -n || true; done
    [[ -v "parts[$label]" ]] || { labels+=("$label") && rm -rf "${logs:?}/$label" && mkdir -p "$logs/$label"; }
    parts[$label]=$((${parts[$label]:-0} + 1))
    local log=$logs/$label/${parts[$label]}
    { "$@" >"$log.out" 2>"$log.err" || echo "$*" >"$log.failed"; } &
}

# Waits for all that was started, and prints the sums of each run's last lines. Of `scenes` it takes the most.
finish() {
    local label failure
    wait
    for label in "${labels[@]}"; do
        echo "$label: $(tail -qn 1 "$logs/$label"/*.out | jq -cnR 'reduce (inputs | fromjson? | objects | to_entries[])
            as {$key, $value} ({}; .[$key] |= if $key == "scenes" then [., $value] | max else . + $value end)')"
        for failure in "$logs/$label"/*.failed; do
            [[ -f $failure ]] || continue
            echo "  failed: $(<"$failure") (see ${failure%.failed}.err)" >&2
            status=1
        done
    done
    labels=()
}

run_sweep() {
    for seed in 1 2 3; do start sweep-seed-$seed build/playtest sweep --seed $seed; done
    start sweep-fps-8 build/playtest sweep --fps 8
}

run_campaign() {
    for seed in 1 2; do start campaign-seed-$seed build/playtest campaign --seed $seed; done
    start campaign-no-upgrades build/playtest campaign --no-upgrades
}

# Twenty game hours from new, advanced and finished saves.
run_monkey() {
    for mission in 0 20 120 240; do
        for seed in {1..10}; do start monkey build/playtest monkey --minutes 30 --mission $mission --seed "$seed"; done
    done
}

# One more hour under the sanitizers.
run_sanitize() {
    for mission in 0 20 120 240; do start sanitize build-sanitize/playtest monkey --minutes 15 --mission $mission; done
}

run_gallery() {
    for texts in assets/text/lang_*.txt; do
        language=$(basename "$texts" .txt)
        start gallery build/playtest gallery "build/gallery/$language" --screens --language "${language#lang_}"
    done
}

# Two hundred kills, in four windows. This and the benchmark play in real time, so they have the machine to themselves.
run_kills() {
    finish
    for _ in {1..4}; do start kills tests/window/killed-game.sh build 50; done
    finish
}

run_bench() {
    finish
    start bench build/playtest bench
    finish
}

build() {
    cmake --preset "$1" --log-level=WARNING
    cmake --build --preset "$1" --parallel "$cores"
}

(($# > 0)) || set -- "${all_runs[@]}"
for run; do
    [[ " ${all_runs[*]} " == *" $run "* ]] || { echo "usage: $0 [RUN...], of: ${all_runs[*]}" >&2 && exit 2; }
done

tools/install-packages.sh >&2
build release >&2
[[ " $* " != *" sanitize "* ]] || build sanitize >&2

declare -A parts=()
labels=()
status=0
for run; do "run_$run"; done
finish
exit $status
