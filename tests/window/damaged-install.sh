#!/usr/bin/env bash
# Damages the game's own files, one at a time, in a copy of it. A damaged catalogue or text table stops the start with a
# message box that names its file, line and reason, ends it with a failure and leaves the save as it was. Damaged
# sounds and music are only silent: each is reported once, and the battle is played to its end.
source "$(dirname "$0")/common.sh"

copy=$scratch/game
mkdir "$copy"
cp "$program" "$build/playtest" "$copy"
cp -rs "$(realpath "$build/assets")" "$copy/assets"
cp -rs "$(realpath "$build/audio")" "$copy/audio"

# damage FILE HOW: cuts the copy's file short, empties it, fills it with random bytes or takes it away.
damage() {
    rm "$copy/$1"
    case $2 in
    cut) head -c "$(($(stat -Lc %s "$build/$1") / 2))" "$build/$1" >"$copy/$1" ;;
    empty) : >"$copy/$1" ;;
    random) head -c 4000 /dev/urandom >"$copy/$1" ;;
    esac
}

mend() {
    rm -f "$copy/$1"
    ln -s "$(realpath "$build/$1")" "$copy/$1"
}

saved() {
    find "$data" -type f -exec md5sum {} + | sort
}

# refused FILE HOW: the game must refuse to start, and name the file in its message.
refused() {
    damage "$1" "$2"
    : >"$scratch/log"
    (cd / && exec "$copy/brindlemark" --data-dir "$data" --size="$screen" 2>>"$scratch/log") &
    game=$!
    await "a message box for $1 $2" message_box
    grep -aqE "${1#assets/}:[0-9]+: " "$scratch/log" || fail "$1 $2: the message does not name the file and line"
    xdotool windowfocus "$box" key Return
    local status=0
    wait $game || status=$?
    game=
    ((status != 0)) || fail "$1 $2: the game ended with success"
    [[ $(saved) == "$before" ]] || fail "$1 $2: the save was changed"
    mend "$1"
}

play 12 "$data" restart >/dev/null
before=$(saved)
refused assets/catalogues/weapons.yaml cut
refused assets/catalogues/items.yaml missing
refused assets/catalogues/heroes.yaml empty
refused assets/catalogues/goals.yaml random
refused assets/catalogues/map.yaml cut
refused assets/text/tables_en.yaml missing

damaged=(battle/arrived battle/wave battle/victory board/swap board/tile board/bonus_tile music/main ambience/beach)
for clip in "${damaged[@]}"; do damage "audio/$clip.wav" random; done
damage audio/board/swap_back.wav cut
printf '%s\n' autoplay "wait 5" dump | "$copy/playtest" script - --mission 3 --verbose >"$scratch/run" 2>&1 || true
state=$(grep -a "^{\"scene\"" "$scratch/run" | jq -r .state || true)
[[ $state == MissionOver ]] || fail "with damaged sounds the battle ended as $state: $(tail -n 5 "$scratch/run")"
for clip in "${damaged[@]}" board/swap_back; do
    (($(grep -c "$clip.wav.*silence" "$scratch/run") <= 1)) || fail "$clip is reported more than once"
done
grep -q "battle/arrived.wav.*silence" "$scratch/run" || fail "the damaged sound of the squad's arrival is not reported"
