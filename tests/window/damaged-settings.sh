#!/usr/bin/env bash
# Settings that cannot be read are reset, and a box says so once before the game goes on; the damaged file is kept.
source "$(dirname "$0")/common.sh"

play 12 "$data" restart >/dev/null
printf '{"saved": 1, "gameMusic": 0.25, "gam' >"$data/preferences.json"
: >"$scratch/log"
(cd / && exec "$program" --data-dir "$data" --size="$screen" 2>>"$scratch/log") &
game=$!
await "the notice of the reset" message_box
logged "settings could not be read" || fail "the notice is not about the settings"
xdotool windowfocus "$box" key Return
await_scene BaseScene
window=$(xdotool search --name '^Brindlemark$')
close_game
[[ $(cat "$data/preferences.json.unreadable") == '{"saved": 1, "gameMusic": 0.25, "gam' ]] ||
    fail "the damaged settings are not kept"
jq -e '.saved == 1' "$data/preferences.json" >/dev/null || fail "the reset settings are not saved"
