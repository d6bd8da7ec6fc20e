#!/usr/bin/env bash
# Installs the game as `cmake --install` does or, given "package", unpacks its Debian package; then clicks, drags and
# types in its window and finds the results in the save.
source "$(dirname "$0")/common.sh"

if [[ ${2:-} == package ]]; then
    package=$("$(dirname "$0")/../../tools/package-deb.sh" "$build" "$scratch" 2>"$scratch/package.log") ||
        { cat "$scratch/package.log" >&2 && fail "the package could not be made"; }
    dpkg-deb -x "$package" "$scratch/root"
    program=$scratch/root/usr/games/brindlemark
else
    cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
    program=$scratch/prefix/bin/brindlemark
fi
play 1 "$data" restart >/dev/null
start_game

click "$(place_of OptionsButton)"
slider=$(place_of OptionsButton MusicSlider)
drag "$slider" "1 ${slider#* }"
click "$(place_of OptionsButton CloseOptions)"

click "$(place_of ProfileButton)"
await_scene ProfileScene
click "$(place_of ProfileButton NameField)"
xdotool type --delay 100 Ada
xdotool key Return sleep 1
close_game

stored=$(jq -c '[.gameMusic == 0, .playerName]' "$data/preferences.json")
[[ $stored == '[true,"ADA"]' ]] || fail "silent music and the name were stored as $stored"
