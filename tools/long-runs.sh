#!/usr/bin/env bash
# The checks that take too long for every change. Each prints one line of figures; the first that fails ends the run.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

tools/install-packages.sh
for preset in release sanitize; do
    cmake --preset $preset --log-level=WARNING
    cmake --build --preset $preset --parallel "$jobs"
done

for options in "--seed 1" "--seed 2" "--seed 3" "--fps 8"; do
    build/playtest sweep --jobs "$jobs" $options
done

for options in "--seed 1" "--seed 2" "--no-upgrades"; do
    build/playtest campaign $options | tail -n 1
done

# Twenty game hours from new, advanced and finished saves, and one more under the sanitizers.
for mission in 0 20 120 240; do
    seq 10 | xargs -P "$jobs" -I{} build/playtest monkey --minutes 30 --mission $mission --seed {}
done
printf '%s\n' 0 20 120 240 | xargs -P "$jobs" -I{} build-sanitize/playtest monkey --minutes 15 --mission {}

for texts in assets/text/lang_*.txt; do
    language=$(basename "$texts" .txt)
    build/playtest gallery "build/gallery/$language" --screens --language "${language#lang_}" | tail -n 1
done

# Two hundred kills, in four windows.
seq 101 104 | xargs -P 4 -I{} xvfb-run --server-num={} --server-args="-screen 0 540x960x24" \
    tests/window/killed-game.sh build 50

build/playtest bench
