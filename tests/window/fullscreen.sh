#!/usr/bin/env bash
# On a screen much wider than the picture, the window covers all of it and a click still finds its button.
screen=1280x720
source "$(dirname "$0")/common.sh"

play 1 "$data" restart >/dev/null
start_game --fullscreen
geometry=$(xdotool getwindowgeometry "$window")
[[ $geometry == *"Position: 0,0 "*"Geometry: $screen" ]] || fail "the window does not fill the screen: $geometry"

click "$(place_of ProfileButton)"
await_scene ProfileScene
close_game
