# Drives the real program in a real window, on a display of its own. The scripts that source this take the build folder
# as their argument, and may set the size of the `screen` first.
set -euo pipefail

build=$(realpath "${1:?the build folder}")
program=$build/brindlemark
screen=${screen:-540x960}
scratch=$(mktemp -d)
data=$scratch/data
game=
trap '{ kill -KILL $game || true; kill $(jobs -p) || true; wait; } 2>/dev/null; rm -rf "$scratch"' EXIT

# The server picks a free display and names it once it is ready, so any number of these scripts can run at once.
mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset 3>"$scratch/display" 2>"$scratch/display.log" &
read -r display <"$scratch/display" || { cat "$scratch/display.log" >&2 && exit 1; }
export DISPLAY=:$display SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null

fail() {
    echo "$*" >&2
    [[ ! -f $scratch/log ]] || tail -n 20 "$scratch/log" >&2
    exit 1
}

# play MISSION DATA-FOLDER LINE...: runs script lines from the base of a save that has come as far as the mission.
play() {
    printf '%s\n' "${@:3}" |
        "$build/playtest" script - --scene BaseScene --mission "$1" --data-dir "$2" --size "$screen" \
            --now "$(date +%FT%R)"
}

# place_of BUTTON...: "X Y" of the last button, which the ones before it lead to from the base.
place_of() {
    local way=("${@:1:$#-1}")
    play 1 "$(mktemp -dp "$scratch")" "${way[@]/#/tap }" "wait 2" dump | jq -ers --arg name "/${!#}" \
        'first(.[0].buttons[] | select(.enabled and (.path | endswith($name)))) | "\(.x) \(.y)"'
}

# await WHAT COMMAND...: repeats the command until it succeeds, for up to a minute.
await() {
    local deadline=$((SECONDS + 60))
    until "${@:2}"; do
        kill -0 $game 2>/dev/null || fail "the game ended before $1"
        ((SECONDS < deadline)) || fail "no sign of $1"
        sleep 0.1
    done
}

logged() {
    (($(grep -c -- "$1" "$scratch/log") >= ${2:-1}))
}

# Finds a message box of the game and names it `box`. The game's own window has the same name, so the box is known by
# its type.
message_box() {
    for box in $(xwininfo -root -children | awk '/"Brindlemark"/ { print $1 }'); do
        xprop -id "$box" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q DIALOG && return
    done
    return 1
}

# await_scene NAME [VISIT]
await_scene() {
    await "$1" logged "scene $1" "${2:-1}"
    sleep 2 # for the fade
}

# start_game [OPTION]
start_game() {
    : >"$scratch/log"
    (cd / && exec "$program" --data-dir "$data" "${1:---size=$screen}" 2>>"$scratch/log") &
    game=$!
    await_scene BaseScene
    window=$(xdotool search --name '^Brindlemark$')
    xdotool windowfocus "$window"
}

close_game() {
    kill -TERM $game
    wait $game || fail "the game ended with status $?"
    game=
    ! logged '\[error\]' || fail "the game logged an error"
}

# The game saves whenever its window loses the focus.
make_it_save() {
    : "${root:=$(xdotool search --maxdepth 0 '' 2>/dev/null)}"
    xdotool windowfocus "$root" sleep 0.05 windowfocus "$window" sleep 0.05
}

click() {
    xdotool mousemove --window "$window" $1 sleep 0.1 mousedown 1 sleep 0.1 mouseup 1 sleep "${2:-1}"
}

drag() {
    xdotool mousemove --window "$window" $1 sleep 0.2 mousedown 1 sleep 0.2 \
        mousemove --window "$window" $2 sleep 0.2 mouseup 1 sleep 0.5
}
