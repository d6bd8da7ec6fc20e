#!/bin/bash
# Usage: ambience-spectrograms.sh BUILD FOLDER [SEED]. Records three minutes of every location's ambience as a battle
# plays it, into FOLDER/LOCATION.wav, draws each as FOLDER/LOCATION.png, and prints how much of each comes back alike
# and how deeply its bed pulses.
set -euo pipefail
build=$1 folder=$2 seed=${3:-1}
locations=$(sed -nE 's/^- \{name: ([a-z]+),.*/\1/p' "$(dirname "$0")/../../assets/catalogues/locations.yaml")

mkdir -p "$folder"
for location in $locations; do
    printf '%-10s ' "$location"
    "$build/playtest" --seed "$seed" ambience "$folder/$location.wav" --location "$location" |
        sed -nE 's/.*"repetition":(\{[^}]*\}).*"pulse":(\{[^}]*\}).*/repetition \1 pulse \2/p'
    sox -R "$folder/$location.wav" -n spectrogram -x 1800 -y 400 -z 80 \
        -t "$location: three minutes as a battle plays it (seed $seed)" -o "$folder/$location.png"
done
