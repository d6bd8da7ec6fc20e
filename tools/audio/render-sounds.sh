#!/bin/bash
# Usage: render-sounds.sh BOOK FOLDER. Renders every clip of a book from assets/sounds.
set -euo pipefail
tools=$(dirname "$0")
folder=$2
source "$tools/mixing.sh"
source "$tools/instruments.sh"

rm -f "$folder"/*.wav
source "$1"
