#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
set -euo pipefail
root=$(dirname "$(realpath "$0")")

"$root/tools/install-packages.sh"
cmake -S "$root" --preset release --log-level=WARNING
cmake --build "$root/build" --target brindlemark --parallel "$(nproc)"
exec "$root/build/brindlemark" "$@"
