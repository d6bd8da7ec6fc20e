#!/usr/bin/env bash
# killed-game.sh BUILD ROUNDS: kills the game while it buys supplies and saves, every other time in the middle of a
# write. It must start again each time, with gold and supplies that add up, with no saved purchase or goal lost, and
# with the heroes and the preferences as they were.
source "$(dirname "$0")/common.sh"
rounds=${2:?how many times to kill it}
save=$data/Brindlemark_db
wealth=100000

# Reads a copy, so that it is left to the game to recover from a write that was cut off.
row() {
    rm -f "$scratch"/Brindlemark_db*
    cp "$save"* "$scratch"
    sqlite3 "$scratch/Brindlemark_db" "$1"
}

stats() {
    row "SELECT stats FROM Stats" | base64 -d | jq -c "$1"
}

heroes() {
    row "SELECT rosterID, hero FROM Heroes ORDER BY rosterID"
}

goals() {
    row "SELECT goal FROM Goals" | base64 -d | jq -c '[.[][]]'
}

# goals_kept BEFORE AFTER: a goal only ever moves on, from open to reached to collected.
goals_kept() {
    jq -en --argjson before "$1" --argjson after "$2" \
        '($before | length) == ($after | length) and ([$before, $after] | transpose | all(.[0] <= .[1]))' >/dev/null
}

preferences() {
    jq -cS . "$data/preferences.json"
}

# The game saves whenever its window loses the focus.
shop_and_save() {
    while true; do
        click "$buy" 0.4
        click "$confirm" 0
        for _ in 1 2 3 4; do
            xdotool windowfocus "$root" sleep 0.05 windowfocus "$window" sleep 0.05
        done
    done
}

await_write() {
    local deadline=$((SECONDS + 10))
    until [[ -s $save-journal ]] || ((SECONDS > deadline)); do :; done
}

prepare_save 30
sqlite3 "$save" "UPDATE Stats SET stats = '$(stats ".p3 = $wealth | .p17[0] = 0" | base64 -w0)'"
shop=$(place_of SuppliesButton)
tab=$(place_of SuppliesButton EquipmentOffers)
buy=$(place_of SuppliesButton EquipmentOffers BuyButton)
confirm=$(place_of SuppliesButton EquipmentOffers BuyButton ConfirmButton)
root=$(xdotool search --maxdepth 0 '' 2>/dev/null)

start_game
close_game
first_heroes=$(heroes)
first_preferences=$(preferences)
last_goals=$(goals)
gold=$wealth
price=
cut_off=0
for ((round = 1; round <= rounds; ++round)); do
    start_game
    click "$shop"
    click "$tab" 0.5
    shop_and_save 2>/dev/null &
    shopper=$!
    sleep "$((1 + RANDOM % 2)).$((RANDOM % 1000))"
    ((round % 2)) || await_write
    kill -KILL $game
    kill $shopper 2>/dev/null || true
    wait 2>/dev/null
    game=
    xdotool mouseup 1

    [[ ! -s $save-journal ]] || ((++cut_off))
    ! logged '\[error\]' || fail "round $round: the game logged an error"
    [[ $(row "PRAGMA integrity_check") == ok ]] || fail "round $round: the save is damaged"
    [[ $(preferences) == "$first_preferences" ]] || fail "round $round: the preferences are now $(preferences)"
    [[ $(heroes) == "$first_heroes" ]] || fail "round $round: a hero is lost or changed"
    goals_kept "$last_goals" "$(goals)" || fail "round $round: a goal is lost"
    last_goals=$(goals)
    (($(stats .p3) <= gold)) || fail "round $round: a saved purchase is lost"
    gold=$(stats .p3)
    supplies=$(stats '.p17[0]')
    if ((supplies > 0)); then
        price=${price:-$(((wealth - gold) * 100 / supplies))}
    fi
    (((wealth - gold) * 100 == supplies * ${price:-0})) || fail "round $round: $gold gold and $supplies supplies"
done
start_game
close_game

((supplies > 0)) || fail "nothing was bought"
echo "{\"kills\":$rounds,\"writesCutOff\":$cut_off,\"suppliesBought\":$supplies,\"errors\":0}"
