#!/usr/bin/env bash
# Installs what is missing, checks the format, builds and runs every test. "./test.sh sanitize" uses that preset.
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-release}

tools/install-packages.sh
find src tests tools \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 clang-format-19 --dry-run --Werror
cmake --preset "$preset" --log-level=WARNING
cmake --build --preset "$preset" --parallel "$(nproc)"
ctest --preset "$preset" --parallel "$(nproc)"
