#!/usr/bin/env bash
# Runs clang-tidy over the game and its tools, or over the files whose paths match the arguments.
set -euo pipefail
cd "$(dirname "$0")/.."

# Clang cannot read the header that g++ precompiles, so it gets a compile database of its own.
cmake --preset release -B build/tidy -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON --log-level=WARNING
run-clang-tidy-19 -p build/tidy -quiet -j "${JOBS:-$(nproc)}" -extra-arg=-Wno-error "${@:-$PWD/(src|tools)/}"
