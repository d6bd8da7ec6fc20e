#!/usr/bin/env bash
# On a machine without a single font, the log and a message box say why every text is an empty box.
source "$(dirname "$0")/common.sh"

printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' >"$scratch/fonts.conf"
: >"$scratch/log"
(cd / && FONTCONFIG_FILE=$scratch/fonts.conf exec "$program" --data-dir "$data" --size="$screen" 2>>"$scratch/log") &
game=$!
await "the message box" message_box
logged "no font is installed" || fail "the log does not say that there is no font"
xdotool windowfocus "$box" key Return
sleep 2
kill -0 $game || fail "the game did not go on"
