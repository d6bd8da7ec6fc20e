#!/usr/bin/env bash
# unwritable-save.sh BUILD [PICTURES]: saves while another program holds the save, and while the disk is full where a
# small disk can be mounted, and in a folder mounted read-only. The player must be told each time on screen, and told
# when saving works again; closing while the last save failed must warn once more and end with a failure. With a folder,
# it leaves pictures there.
source "$(dirname "$0")/common.sh"
pictures=${2:-}
save=$data/Brindlemark_db

picture() {
    [[ -z $pictures ]] || import -window root "$pictures/$1-$screen.png"
}

# told WORDS [COUNT]: waits until the notice has shown the words so many times.
told() {
    await "the notice \"$1\"" logged "the player is told: $1" "${2:-1}"
    sleep 1
}

lock() {
    echo "BEGIN EXCLUSIVE; SELECT 'locked';" >&"${locker[1]}"
    read -r _ <&"${locker[0]}"
}

play 30 "$data" restart >/dev/null
start_game
coproc locker { sqlite3 "$save"; }
lock
make_it_save
told "Your progress could not be saved: another program is using the saved game"
picture in-use
echo "ROLLBACK;" >&"${locker[1]}"
make_it_save
told "Your progress is saved again."
picture saved-again

lock
make_it_save
told "Your progress could not be saved" 2
kill -TERM $game
await "the warning at the close" logged "the game closes with progress that could not be saved"
sleep 1
picture warning
# The message box is a window of its own, without a class.
box=$(xwininfo -root -tree | awk '/"Brindlemark": \(\)/ { print $1 }')
[[ -n $box ]] || fail "no warning at the close"
xdotool windowfocus --sync "$box" key Return
status=0
wait $game || status=$?
game=
((status != 0)) || fail "the game closed with unsaved progress, and with status 0"
kill "$locker_PID"

# A disk that is full.
disk=$scratch/disk
mkdir "$disk"
if mount -t tmpfs -o size=512k tmpfs "$disk" 2>/dev/null; then
    trap '{ kill -KILL $game || true; kill $(jobs -p) || true; wait; umount "$sealed" "$disk" || true; } 2>/dev/null; rm -rf "$scratch"' EXIT
    cp -a "$data/." "$disk"
    data=$disk
    start_game
    head -c 1M /dev/zero >"$disk/filler" 2>/dev/null || true
    make_it_save
    told "Your progress could not be saved: the disk is full"
    picture disk-full
    rm "$disk/filler"
    make_it_save
    told "Your progress is saved again."
    kill -TERM $game
    wait $game || fail "the game ended with status $? once saving worked again"
    game=

    # The same folder, seen read-only.
    sealed=$scratch/sealed
    mkdir "$sealed"
    mount --bind "$disk" "$sealed"
    mount -o remount,bind,ro "$sealed"
    data=$sealed
    start_game
    make_it_save
    told "Your progress could not be saved: the save folder is read-only"
    picture read-only
    kill -KILL $game
    wait $game || true
    game=
    umount "$sealed" "$disk"
fi
