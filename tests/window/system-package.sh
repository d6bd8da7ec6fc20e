#!/usr/bin/env bash
# Installs the Debian package on this system with apt, starts the game from the menu's command, then removes the
# package and finds that none of its files are left. It changes the system, so no test suite runs it: run it by hand,
# as root or with sudo, on a machine where the game is not otherwise installed.
source "$(dirname "$0")/common.sh"

as_root=()
((EUID == 0)) || as_root=(sudo)
! dpkg-query -W brindlemark >/dev/null 2>&1 || fail "brindlemark is installed already; remove it first"

package=$("$(dirname "$0")/../../tools/package-deb.sh" "$build" "$scratch" 2>"$scratch/package.log") ||
    { cat "$scratch/package.log" >&2 && fail "the package could not be made"; }
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$package" >"$scratch/apt.log" 2>&1 ||
    { cat "$scratch/apt.log" >&2 && fail "apt could not install the package"; }
dpkg-query -L brindlemark >"$scratch/files"

program=$(sed -n 's/^Exec=//p' /usr/share/applications/org.brindlemark.Brindlemark.desktop)
program=$(PATH=/usr/games:$PATH command -v "$program") || fail "the menu's command is not on the path"
play 1 "$data" restart >/dev/null
start_game
close_game

"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq brindlemark >>"$scratch/apt.log" 2>&1 ||
    { cat "$scratch/apt.log" >&2 && fail "apt could not remove the package"; }
# A folder that another package also owns, such as /usr/games, stays.
left=$(while read -r path; do
    [[ $path != /. && (-e $path || -L $path) ]] || continue
    [[ -d $path ]] && dpkg-query -S "$path" >/dev/null 2>&1 && continue
    echo "$path"
done <"$scratch/files")
[[ -z $left ]] || fail "the package left $(wc -l <<<"$left") files behind, such as $(head -n 3 <<<"$left")"
echo "installed $(wc -l <"$scratch/files") paths, started the game, removed them all"
