#!/bin/bash
# Usage: render-music.sh SCORE SOUND_FONT FOLDER. Plays an ABC score and saves it as a seamless loop.
set -euo pipefail
score=$1 font=$2 folder=$3
source "$(dirname "$0")/mixing.sh"

read -r bars loudness < <(sed -nE 's/^% Loops after ([0-9]+) bars, at (-[0-9]+) dB\.$/\1 \2/p' "$score") ||
    { echo "$score: needs a line like '% Loops after 32 bars, at -27 dB.'" >&2; exit 1; }
tempo=$(sed -n 's|^Q:1/4=||p' "$score")

# abc2midi reports a faulty bar but still succeeds.
if abc2midi "$score" -o "$work/score.mid" 2>&1 | grep -E 'Error|Warning' >&2; then
    exit 1
fi
fluidsynth -niq -r $kRate -g 0.2 -O float -F "$work/played.wav" -o synth.dynamic-sample-loading=1 \
    -o synth.chorus.active=0 -o synth.reverb.room-size=0.6 -o synth.reverb.width=0.9 "$font" "$work/score.mid"
layers=("$work/played.wav")
save_loop "$(basename "$score" .abc)" "$loudness" $((bars * 4 * 60000 / tempo))
