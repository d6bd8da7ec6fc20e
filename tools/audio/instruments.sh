# What the sounds are built from. Every instrument adds layers and begins with AT LEVEL LENGTH. Frequencies are in
# hertz; FROM/TO glides. Those that end in EFFECT... take further SoX effects.

# The white notes from $C3 to $B7, in hertz.
for note in C:2093 D:2349 E:2637 F:2794 G:3136 A:3520 B:3951; do
    for octave in 3 4 5 6 7; do
        declare -r "${note%:*}$octave=$(((${note#*:} * 2 / (1 << (7 - octave)) + 1) / 2))"
    done
done

# roll LOW HIGH: sets $rolled. A book always gets the same numbers.
seed=1
roll() {
    seed=$(((seed * 1103515245 + 12345) % 2147483648))
    rolled=$(($1 + (seed >> 8) % ($2 - $1 + 1)))
}

# shape LENGTH: sets $span to it in samples, and two envelopes: $struck dies away, $arched rises and falls.
shape() {
    span=$(($1 * kSamplesPerMs))s
    local fall=(fade t 0 "$span" "$span")
    struck=(fade h 0.0015 "${fall[@]}" "${fall[@]}" "${fall[@]}")
    arched=(fade q "$span" "${fall[@]}")
}

# hiss LENGTH KIND: sets $hissing to a stretch of noise. SoX always makes the same noise, so each skips a different part.
hiss() {
    roll 1 30000
    hissing=(synth $(($1 * kSamplesPerMs + rolled))s "$2" trim "${rolled}s" gain -24)
}

# SoX's own FROM/TO only falls properly on a sine, so these two use its FROM-TO, which steps once a cycle.

# tone AT LEVEL LENGTH WAVE FREQUENCY EFFECT...: struck, then dying away.
tone() {
    shape "$3"
    layer "$1" "$2" synth "$span" "$4" "${5/\//-}" gain -18 "${struck[@]}" "${@:6}"
}

# glide AT LEVEL LENGTH WAVE FREQUENCY EFFECT...: rising and falling in level.
glide() {
    shape "$3"
    layer "$1" "$2" synth "$span" "$4" "${5/\//-}" gain -18 "${arched[@]}" "${@:6}"
}

# burst AT LEVEL LENGTH LOW HIGH EFFECT...: a struck band of noise.
burst() {
    shape "$3"
    hiss "$3" pinknoise
    layer "$1" "$2" "${hissing[@]}" highpass "$4" lowpass "$5" "${struck[@]}" "${@:6}"
}

# whoosh AT LEVEL LENGTH FROM/TO WIDTH EFFECT...: a moving band of noise.
whoosh() {
    shape "$3"
    hiss "$3" whitenoise
    layer "$1" "$2" "${hissing[@]}" lowpass "$5" synth "$span" sine fmod "$4" "${arched[@]}" "${@:6}"
}

# thud AT LEVEL LENGTH FREQUENCY: a blow, overdriven a little so that small speakers carry it.
thud() {
    shape "$3"
    layer "$1" "$2" synth "$span" sine "$(($4 * 2))/$(($4 / 3))" gain -3 "${struck[@]}" overdrive 9 0 gain -6 lowpass 1500
    burst "$1" $(($2 - 6)) $(($3 / 2)) "$4" $(($4 * 8))
}

# partials AT LEVEL LENGTH FREQUENCY PERCENT...: each overtone is softer and shorter than the one before.
partials() {
    local level=$2 length=$3 percent
    for percent in "${@:5}"; do
        (($4 * percent / 100 < kRate * 2 / 5)) || break
        tone "$1" "$level" "$length" sine $(($4 * percent / 100))
        level=$((level - 7)) length=$((length * 3 / 5))
    done
}

# bell, mallet, clank AT LEVEL LENGTH FREQUENCY: glass, wood and iron.
bell() { partials "$@" 100 200 301 542; }
mallet() { partials "$@" 100 398 920; }
clank() {
    partials "$@" 100 147 233 341
    burst "$1" "$2" 30 "$4" 9000
}

# brass AT LEVEL LENGTH FREQUENCY...: a held note or chord.
brass() {
    local frequency
    shape "$3"
    for frequency in "${@:4}"; do
        layer "$1" "$2" synth "$span" sawtooth "$frequency" synth "$span" sawtooth mix "$frequency.9" gain -18 \
            lowpass $((frequency * 4)) lowpass 4500 fade q 0.025 fade h 0 "$span" $(($3 * kSamplesPerMs / 2))s
    done
}

# run INSTRUMENT AT LEVEL LENGTH STEP FREQUENCY...: one note after another.
run() {
    local at=$2 frequency
    for frequency in "${@:6}"; do
        "$1" "$at" "$3" "$4" "$frequency"
        at=$((at + $5))
    done
}

# crackle AT LEVEL LENGTH GRAINS LOW HIGH: debris, so many grains a second, thinning out.
crackle() {
    roll 1 30000
    shape "$3"
    mawk -v rate=$kRate -v ms="$3" -v density="$4" -v seed=$rolled -f "$tools/crackle.awk" >"$work/source.dat"
    layer_from "$work/source.dat" "$1" "$2" highpass "$5" lowpass "$6" fade t 0.002 "$span" $(($3 * kSamplesPerMs / 2))s
}

# voice AT LEVEL THROAT KEYS EFFECT...: a cry. voice.awk explains THROAT and KEYS.
voice() {
    roll 1 30000
    mawk -v rate=$kRate -v throat="$3" -v keys="$4" -v seed=$rolled -f "$tools/voice.awk" >"$work/source.dat"
    layer_from "$work/source.dat" "$1" "$2" highpass 70 "${@:5}"
}

# bed LEVEL LENGTH LOW HIGH EFFECT...: steady noise for a loop of that length; its ends cross-fade.
bed() {
    local overlap=200
    shape $(($2 + overlap))
    hiss $(($2 + overlap)) pinknoise
    layer 0 "$1" "${hissing[@]}" highpass "$3" lowpass "$4" "${@:5}" \
        fade q $((overlap * kSamplesPerMs))s "$span" $((overlap * kSamplesPerMs))s
}

# swelling DEPTH INSTRUMENT LEVEL LENGTH ARGUMENT...: the layer of a loop swells slowly and unevenly: it turns once a
# loop by DEPTH percent, and twice and three times a loop by a half and a third of that, each at a phase of its own.
# Every turn ends where the loop does, so the seam is clean, and no layer rises and falls on a beat.
swelling() {
    local turns depth nanohertz hertz turning=()
    for turns in 1 2 3; do
        roll 0 99
        depth=$(($1 / turns))
        nanohertz=$((turns * 1000000000000 / $4))
        printf -v hertz %d.%09d $((nanohertz / 1000000000)) $((nanohertz % 1000000000))
        turning+=(synth sine fmod "$hertz" $((100 - depth / 2)) "$rolled")
    done
    "$2" "${@:3}" "${turning[@]}"
}

# drone LEVEL LENGTH WAVE FREQUENCY EFFECT...: a steady tone for a loop that holds a whole number of its cycles.
drone() {
    shape "$2"
    layer 0 "$1" synth "$span" "$3" "$4" gain -18 pad 0 0.1 "${@:5}"
}

# blast AT LEVEL LENGTH FREQUENCY: an explosion's crack, fireball, rumble and falling debris.
blast() {
    burst "$1" "$2" 120 500 9000
    burst "$1" "$2" $(($3 / 2)) 90 2200 gain -n -3 overdrive 12 0
    thud "$1" $(($2 - 1)) $(($3 / 3)) "$4"
    burst $(($1 + 30)) $(($2 - 4)) "$3" 40 320 tremolo 13 35
    crackle $(($1 + 160)) $(($2 - 17)) $(($3 * 2 / 3)) 70 700 5000
}

# Places to end a clip in: save NAME LOUDNESS $room
readonly room="reverb 30 60 35 0 5 -7" hall="reverb 62 45 85 0 15 -5"
readonly outdoors="echo 1 0.9 95 0.13 190 0.06 reverb 35 80 100 0 20 -10"
# and for the beds and calls of an ambience, which sound far off.
readonly open_air="reverb 45 60 100 80 20 -8" indoors="reverb 75 35 90 90 15 -2"
