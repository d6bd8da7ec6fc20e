# Stacks layers and saves them as a clip in $folder. Times are in milliseconds, levels in decibels.
export LC_ALL=C
readonly kSamplesPerMs=32 kRate=32000
# SoX works in integers, so layers are kept this far under full scale until the clip is saved.
readonly kHeadroom=24
readonly kHighestPeak=-2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
layers=()
channels=1
# In a stereo clip: 0 is left, 100 right.
pan=50

# Repeatable, undithered and quiet.
sox() { command sox -R -D -V1 "$@"; }

# layer_from INPUT AT LEVEL EFFECT...: adds a mono input, through the effects, peaking at LEVEL.
layer_from() {
    local file=$work/${#layers[@]}.sox placing=()
    ((channels == 1)) || placing=(remix "1v$((100 - pan))e-2" "1v${pan}e-2")
    sox -r $kRate -c 1 "$1" -c $channels "$file" "${@:4}" \
        gain -n $(($3 - kHeadroom)) "${placing[@]}" pad $(($2 * kSamplesPerMs))s
    layers+=("$file")
}

# layer AT LEVEL EFFECT...: adds what an effect chain makes from nothing.
layer() { layer_from -n "$@"; }

# mix_layers EFFECT...: leaves their sum, through the effects, as the only layer.
mix_layers() {
    local inputs=() file
    ((${#layers[@]} == 1)) || inputs=(-m)
    for file in "${layers[@]}"; do inputs+=(-v 1 "$file"); done
    sox "${inputs[@]}" "$work/sum.sox" "$@"
    mv "$work/sum.sox" "$work/0.sox"
    layers=("$work/0.sox")
}

# write_clip NAME LOUDNESS MEASURE [LEAD_IN]: brings that row of SoX's statistics to LOUDNESS, as far as the peak
# allows. The running measures overlook the first quarter second, so they need a LEAD_IN, in seconds.
write_clip() {
    local gain
    gain=$(sox "${layers[0]}" -n pad "${4:-0}" stats 2>&1 |
        mawk -v loudness="$2" -v measure="^$3" -v highest=$kHighestPeak '
            /^Pk lev/ { room = highest - $4 }
            $0 ~ measure { wanted = loudness - $4 }
            END { print (wanted < room ? wanted : room) }')
    mkdir -p "$folder"
    sox "${layers[0]}" -b 16 "$folder/$1.wav" gain "$gain"
    layers=()
}

# save NAME LOUDNESS EFFECT...: a clip that plays once. LOUDNESS is that of its loudest twentieth of a second.
save() {
    mix_layers pad 0 2 highpass 35 "${@:3}" gain -n -6 \
        reverse silence 1 1s -54d fade h 0.02 reverse fade h 0.001 pad 0 0.02
    write_clip "$1" "$2" "RMS Pk" 0.3
}

# save_loop NAME LOUDNESS LENGTH EFFECT...: a seamless loop, in which whatever rings on past the end is heard at the
# start. LOUDNESS is its mean.
save_loop() {
    local length=$(($3 * kSamplesPerMs))s
    mix_layers pad 0 "$length" highpass 30 "${@:4}"
    sox "${layers[0]}" "$work/overhang.sox" trim "$length"
    layers+=("$work/overhang.sox")
    mix_layers trim 0 "$length"
    write_clip "$1" "$2" "RMS lev"
}
