#!/bin/sh
# Builds the Debian source and binary packages from a copy of the tree (the tests run in the binary build),
# checks them with lintian, unpacks the binary package and plays the terminal game from there in a
# pseudo-terminal up to the setup screen, then installs it on this machine and runs its as-installed tests
# (debian/tests) with autopkgtest's null runner, removing it again when it was not installed before.
# Usage: package_test.sh [JOBS] [nocheck]
# With nocheck the package is built without its tests (for a run that has just run the same suite on the
# same tree); everything else is checked as ever.
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
jobs=${1:-$(nproc)}
check=${2:-check}
options="parallel=$jobs"
[ "$check" = nocheck ] && options="$options nocheck"
work=$(mktemp -d)
socket=vor-package-$$
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The tree as git has it (tracked files and new ones not ignored): no build output, nothing left behind.
version=$(dpkg-parsechangelog -l "$top/debian/changelog" -S Version)
upstream=${version%-*}
tree="$work/vor-$upstream"
mkdir "$tree"
(cd "$top" && git ls-files -z --cached --others --exclude-standard | tar --null -T - --ignore-failed-read -cf -) |
    tar -xf - -C "$tree"

# The source package first, from the tree before any build: upstream's part is the tree without debian/.
tar -C "$work" --exclude="vor-$upstream/debian" -czf "$work/vor_$upstream.orig.tar.gz" "vor-$upstream"
(cd "$work" && dpkg-source -b "vor-$upstream" >/dev/null) || fail "dpkg-source"

echo "package: building vor $version"
if ! (cd "$tree" && DEB_BUILD_OPTIONS="$options" dpkg-buildpackage -us -uc -b >"$work/build.log" 2>&1); then
    grep -B 30 -E '\*\*\*Failed|\(Failed\)|Error [0-9]' "$work/build.log" | tail -n 120
    fail "dpkg-buildpackage"
fi
if [ "$check" != nocheck ]; then
    grep -E '^[0-9]+% tests passed' "$work/build.log" || fail "the package build ran no tests"
fi
deb="$work/vor_${version}_amd64.deb"
[ -e "$deb" ] || fail "no $(basename "$deb")"

# Errors and warnings fail; the informational tags are shown.
lintian --display-info --pedantic --fail-on error,warning "$work/vor_${version}_amd64.changes" \
    "$work/vor_$version.dsc" || fail "lintian"

# Depends come from the libraries the programs load, the shared C++ runtime among them (a package links none in).
depends=$(dpkg-deb -f "$deb" Depends)
echo "package: Depends: $depends"
for library in libc6 libstdc++6 libsdl2-2.0-0 libx11-6 libtinfo6; do
    printf '%s' "$depends" | grep -q "$library" || fail "Depends lacks $library"
done
# The window's glyphs are built in: the fonts are needed for the build only.
if printf '%s' "$depends" | grep -q console-setup; then fail "Depends on console-setup"; fi

root="$work/root"
dpkg-deb -x "$deb" "$root"
id=io.github.vordice.vor
for file in usr/games/vor usr/games/vor-sdl usr/lib/games/vor/vor usr/lib/games/vor/vor-sdl \
            usr/share/games/vor/SETUP.IMG usr/share/games/vor/MAIN.IMG usr/share/games/vor/HELP.PG9 usr/share/games/vor/COACH.TBL usr/share/games/vor/SHIPPED.SUM \
            usr/share/man/man6/vor.6.gz usr/share/man/man6/vor-sdl.6.gz usr/share/doc/vor/copyright \
            usr/share/icons/hicolor/scalable/apps/$id.svg usr/share/icons/hicolor/48x48/apps/$id.png; do
    [ -e "$root/$file" ] || fail "the package lacks /$file"
done
grep -q 'Dmitry Bolkhovityanov' "$root/usr/share/doc/vor/copyright" || fail "no font notice in the copyright file"
for entry in "$id" "$id.terminal"; do
    desktop-file-validate "$root/usr/share/applications/$entry.desktop" || fail "desktop entry $entry"
    command=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$entry.desktop")
    [ -x "$root$command" ] || fail "desktop entry $entry runs $command, which the package lacks"
done
grep -qx 'Terminal=true' "$root/usr/share/applications/$id.terminal.desktop" || fail "terminal entry"
notes=$(appstreamcli validate --pedantic --no-net "$root/usr/share/metainfo/$id.metainfo.xml") || fail "metainfo"
if printf '%s\n' "$notes" | grep '^[EWIP]: '; then fail "metainfo hints"; fi

# The command line, through the installed launchers.
home="$work/home"
mkdir "$home"
for program in vor vor-sdl; do
    sh "$top/tests/dist/arguments_check.sh" "$root/usr/games/$program" "$upstream" "$home"
done

# The terminal game from the unpacked package, in tmux's pseudo-terminal: the launcher makes the game
# directory, and the setup screen comes up with the version and the player's name. The pane stays
# when the game ends, so that what it wrote can still be read.
tmux -L "$socket" -f /dev/null start-server \; set-option -g remain-on-exit on \; new-session -d -x 80 -y 25 \
    "env HOME='$home' XDG_DATA_HOME= TERM=xterm-256color '$root/usr/games/vor'"
games="$home/.local/share/vor"
screen=""
for _ in $(seq 100); do
    screen=$(tmux -L "$socket" capture-pane -p 2>/dev/null || true)
    name=$(sed -n 2p "$games/PLAYER.CFG" 2>/dev/null | tr -d '\r')
    if [ -n "$name" ] && printf '%s' "$screen" | grep -q "Version $upstream" \
        && printf '%s' "$screen" | grep -qF "$name"; then
        break
    fi
    sleep 0.1
done
printf '%s\n' "$screen" | head -n 7
printf '%s' "$screen" | grep -q 'Player setup' || fail "no setup screen"
printf '%s' "$screen" | grep -q "Version $upstream" || fail "the setup screen shows no version $upstream"
printf '%s' "$screen" | grep -qF "$name" || fail "the setup screen shows no name ($name)"
[ -e "$games/SETUP.IMG" ] || fail "no images in the game directory"

# The as-installed tests, on this machine: one package test at a time installs the package.
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "package: autopkgtest"
# shellcheck disable=SC2016
if ! flock /tmp/vor-autopkgtest.lock $sudo sh -c '
        was=$(dpkg-query -W -f="\${Status}" vor 2>/dev/null || true)
        status=0
        autopkgtest --output-dir "$3/autopkgtest" "$1" "$2" -- null >"$3/autopkgtest.log" 2>&1 || status=$?
        case $was in *"install ok installed"*) ;; *) dpkg --purge vor >/dev/null 2>&1 || true ;; esac
        exit $status' sh "$deb" "$work/vor_$version.dsc" "$work"; then
    tail -n 60 "$work/autopkgtest.log"
    fail "autopkgtest"
fi
grep -E '^(command-line|terminal-game|window) ' "$work/autopkgtest/summary" || fail "autopkgtest ran no tests"
echo "package: ok"
