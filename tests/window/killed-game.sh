#!/usr/bin/env bash
# killed-game.sh BUILD ROUNDS: kills the game while it plays and saves, half of the time in the middle of a write. In
# one round it buys supplies, in the next three heroes take turns in the squad's first slot, which changes two rows at
# once. It must start again each time, with every table as of a whole save and no older than the last one seen.
# Each round also wins a mission and is killed at a write call drawn from all those of the win: the heroes' experience
# must be stored with the win or not at all.
source "$(dirname "$0")/common.sh"
rounds=${2:?how many times to kill it}
save=$data/Brindlemark_db
wealth=100000
# What the play has seen stored, a line for each time.
gold_seen=$scratch/gold
turns_seen=$scratch/turns

# Reads a copy, so that the game never meets a lock and is left to recover by itself from a write that was cut off.
query() {
    local copy=$scratch/copy-$BASHPID
    cp "$save" "$copy"
    cp "$save-journal" "$copy-journal" 2>/dev/null || true
    sqlite3 "$copy" "$1"
    rm -f "$copy" "$copy-journal"
}

stats() {
    query "SELECT stats FROM Stats" | base64 -d | jq -c "$1"
}

heroes() {
    query "SELECT hero FROM Heroes ORDER BY rosterID" | jq -Rc '@base64d | fromjson'
}

goals() {
    query "SELECT goal FROM Goals" | base64 -d | jq -c '[.[][]]'
}

preferences() {
    jq -cS . "$data/preferences.json"
}

# heroes_at TURN: the whole table as it must be after so many turns.
heroes_at() {
    jq -c --argjson seated $(($1 % 3)) 'if .rosterID == $seated then .inSquad = 0 | .squadMember = 0
        elif .rosterID < 3 then .inSquad = -1 | .squadMember = -1 else . end' <<<"$first_heroes"
}

buy_supplies() {
    click "$shop"
    click "$tab" 0.5
    while true; do
        click "$buy" 0.4
        click "$confirm" 0.1
        make_it_save
        (($(stats .p3) == gold)) || stats .p3 >>"$gold_seen"
    done
}

take_turns() {
    click "$squad" 0
    await_scene RosterScene
    while true; do
        ((++turn))
        click "${add_hero[turn % 3]}" 0.1
        until [[ $(heroes) == "$(heroes_at $turn)" ]]; do make_it_save; done
        echo $turn >>"$turns_seen"
    done
}

# Returns as the first, second or third write from now begins.
await_write() {
    local deadline=$((SECONDS + 10)) passed
    for ((passed = RANDOM % 3; passed >= 0; --passed)); do
        while [[ -s $save-journal ]] && ((SECONDS < deadline)); do :; done
        until [[ -s $save-journal ]] || ((SECONDS >= deadline)); do :; done
    done
}

# kill_during PLAY FILE: lets the play run until it has noted a save in the file, and a random while longer.
kill_during() {
    start_game
    "$1" 2>/dev/null &
    local player=$!
    await "a save by $1" test -s "$2"
    sleep "$((RANDOM % 2)).$((RANDOM % 1000))"
    ((round % 4 > 1)) || await_write
    kill -KILL $game $player
    wait $game $player 2>/dev/null || true
    game=
    xdotool mouseup 1
}

# The journal of a write that was cut off holds the old rows, and those of heroes all start alike.
count_cut_off_write() {
    [[ -s $save-journal ]] || return 0
    ((++writes_cut_off))
    ! grep -qF "$(printf '{"inSquad' | base64)" "$save-journal" || ((++hero_writes_cut_off))
}

check_stats() {
    local newest_seen
    newest_seen=$(echo "$gold" | sort -n - "$gold_seen" | head -n 1)
    gold=$(stats .p3)
    supplies=$(stats '.p17[0]')
    ((gold <= newest_seen)) || fail "round $round: a saved purchase is lost"
    ((supplies == 0)) || price=${price:-$(((wealth - gold) * 100 / supplies))}
    (((wealth - gold) * 100 == supplies * ${price:-0})) || fail "round $round: $gold gold and $supplies supplies"
}

# The turn after the last one seen may have been stored as well.
check_heroes() {
    turn=$(echo "$turn" | cat - "$turns_seen" | tail -n 1)
    [[ $(heroes) == "$(heroes_at "$turn")" || $(heroes) == "$(heroes_at $((++turn)))" ]] ||
        fail "round $round: the heroes are as of no save: $(heroes)"
}

# A goal only ever moves on, from open to reached to collected.
# mission_and_experience FOLDER: the mission reached and the experience of every hero, as stored there.
mission_and_experience() {
    local save=$1/Brindlemark_db
    echo "$(sqlite3 "$save" "SELECT stats FROM Stats" | base64 -d | jq .p7)" \
        "$(sqlite3 "$save" "SELECT hero FROM Heroes ORDER BY rosterID" | jq -Rr '@base64d | fromjson | .xp' | paste -sd,)"
}

# win [KILL_AT]: plays the mission from a copy of the save before it, killed at that write call of the save if any.
win() {
    rm -rf "$won"
    cp -a "$before_win" "$won"
    (KILL_AT_WRITE=${1:-0} LD_PRELOAD=$shim "$build/playtest" script "$win_script" --data-dir "$won" 2>&1 >/dev/null |
        sed -n 's/^writes to the save: //p') 2>/dev/null || true
}

check_win() {
    # One past the last write lets the win be stored.
    local kill_at=$((1 + RANDOM % (win_writes + 1)))
    ((kill_at > win_writes)) || ((++win_kills))
    win $kill_at
    [[ $(sqlite3 "$won/Brindlemark_db" "PRAGMA integrity_check") == ok ]] ||
        fail "round $round: the save of a win killed at write $kill_at is damaged"
    case $(mission_and_experience "$won") in
    "$before_state") ;;
    "$won_state") ((++wins_kept)) ;;
    *) fail "round $round: killed at write $kill_at, the save is as of no save point: $(mission_and_experience "$won")" ;;
    esac
}

check_goals() {
    jq -en --argjson before "$last_goals" --argjson after "$(goals)" \
        '($before | length) == ($after | length) and ([$before, $after] | transpose | all(.[0] <= .[1]))' >/dev/null ||
        fail "round $round: a goal is lost"
    last_goals=$(goals)
}

play 30 "$data" "tap SquadButton" "tap Hero1/RemoveButton" "tap Hero2/RemoveButton" restart >/dev/null
sqlite3 "$save" "UPDATE Stats SET stats = '$(stats ".p3 = $wealth | .p17[0] = 0" | base64 -w0)'"
shop=$(place_of SuppliesButton)
tab=$(place_of SuppliesButton EquipmentOffers)
buy=$(place_of SuppliesButton EquipmentOffers BuyButton)
confirm=$(place_of SuppliesButton EquipmentOffers BuyButton ConfirmButton)
squad=$(place_of SquadButton)
for hero in 0 1 2; do add_hero[hero]=$(place_of SquadButton Hero$hero/RemoveButton Hero$hero/AddButton); done

shim=$scratch/kill-at-write.so
cc -shared -fPIC -O2 -o "$shim" "$(dirname "$0")/kill-at-write.c" -ldl
before_win=$scratch/before-win
won=$scratch/won
win_script=$scratch/win
printf '%s\n' "until BaseScene" "tap MapButton" "until MapScene" "wait 1" "tap Mission5" "wait 2" \
    "tap Briefing/CloseButton" "wait 1" "tap StartButton" "wait 1" "tap GoOnButton" "until MissionScene" autoplay \
    "until ContinueButton" "tap ContinueButton" "wait 3" >"$win_script"
play 5 "$before_win" restart >/dev/null
before_state=$(mission_and_experience "$before_win")
win_writes=$(win)
won_state=$(mission_and_experience "$won")
[[ ${before_state%% *} == 5 && ${won_state%% *} == 6 ]] || fail "the mission was not won: $before_state, $won_state"
wins_kept=0
win_kills=0

start_game
close_game
first_heroes=$(heroes)
first_preferences=$(preferences)
last_goals=$(goals)
gold=$wealth
turn=0
writes_cut_off=0
hero_writes_cut_off=0
for ((round = 1; round <= rounds; ++round)); do
    truncate --size 0 "$gold_seen" "$turns_seen"
    if ((round % 2)); then kill_during take_turns "$turns_seen"; else kill_during buy_supplies "$gold_seen"; fi
    count_cut_off_write
    ! logged '\[error\]' || fail "round $round: the game logged an error"
    [[ $(query "PRAGMA integrity_check") == ok ]] || fail "round $round: the save is damaged"
    [[ $(preferences) == "$first_preferences" ]] || fail "round $round: the preferences are now $(preferences)"
    check_stats
    check_heroes
    check_goals
    check_win
done
start_game
close_game
check_stats
check_heroes

printf '{"kills":%d,"writesCutOff":%d,"heroWritesCutOff":%d,"suppliesBought":%d,"heroTurns":%d,"winKills":%d,' \
    "$rounds" $writes_cut_off $hero_writes_cut_off "$supplies" "$turn" $win_kills
printf '"winWrites":%d,"winsKept":%d,"errors":0}\n' "$win_writes" $wins_kept
