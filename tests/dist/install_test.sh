#!/bin/sh
# Installs the build into a temporary prefix and checks every installed file and the launcher.
# Usage: install_test.sh BUILD BINDIR PROGRAMDIR GAMEDATADIR DATADIR MANDIR (the last five relative to the
# prefix, as the build was configured).
set -eu
build=$1 bin=$2 programs=$3 images=$4 share=$5 man=$6
prefix=$(mktemp -d)
home=$(mktemp -d)
trap 'rm -rf "$prefix" "$home"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
id=io.github.vordice.vor
for file in "$bin/vor" "$programs/vor" "$man/man6/vor.6" \
            "$share/applications/$id.terminal.desktop" "$share/metainfo/$id.metainfo.xml" \
            "$share/icons/hicolor/scalable/apps/$id.svg" \
            "$images/SETUP.IMG" "$images/MAIN.IMG" "$images/MASTERS.IMG"; do
    [ -e "$prefix/$file" ] || fail "missing $file"
done
for size in 16 32 48 64 128 256; do
    [ -e "$prefix/$share/icons/hicolor/${size}x$size/apps/$id.png" ] || fail "missing icon $size"
done
for page in 1 2 3 4 5 6 7 8 9; do
    [ -e "$prefix/$images/HELP.PG$page" ] || fail "missing HELP.PG$page"
done
entries="$id.terminal"
if [ -e "$build/vor-sdl" ]; then
    [ -x "$prefix/$bin/vor-sdl" ] && [ -x "$prefix/$programs/vor-sdl" ] || fail "missing vor-sdl"
    [ -e "$prefix/$share/applications/$id.desktop" ] || fail "missing $id.desktop"
    [ "$(readlink "$prefix/$man/man6/vor-sdl.6")" = vor.6 ] || fail "vor-sdl.6 is no link to vor.6"
    grep -qx "$prefix/$man/man6/vor-sdl.6" "$build/install_manifest.txt" || fail "vor-sdl.6 is not in the install manifest"
    entries="$id $entries"
fi

if command -v desktop-file-validate >/dev/null; then
    for entry in $entries; do
        desktop-file-validate "$prefix/$share/applications/$entry.desktop" || fail "desktop entry $entry"
    done
fi
if command -v appstreamcli >/dev/null; then
    # Even a pedantic hint fails.
    notes=$(appstreamcli validate --pedantic --no-net "$prefix/$share/metainfo/$id.metainfo.xml") || fail "metainfo"
    if printf '%s\n' "$notes" | grep '^[EWIP]: '; then fail "metainfo hints"; fi
fi
if command -v man >/dev/null; then
    man -l "$prefix/$man/man6/vor.6" 2>&1 | grep -q "EXIT STATUS" || fail "manual page"
fi

# Through the launchers, the arguments reach the programs, which answer without a display and without
# making the game directory. The version is the newest release of the metainfo and the manual page's.
version=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$prefix/$share/metainfo/$id.metainfo.xml" | head -n 1)
grep -q "^\.TH VOR 6 .* \"VOR $version\"" "$prefix/$man/man6/vor.6" || fail "manual page is not of VOR $version"
for program in vor vor-sdl; do
    if [ -e "$prefix/$bin/$program" ]; then
        sh "$(dirname "$0")/arguments_check.sh" "$prefix/$bin/$program" "$version" "$home"
    fi
done

# The launcher makes the game directory with the images and PLAYER.CFG, then runs the game there
# (not on a terminal, the game finds no mouse and ends at once).
HOME=$home XDG_DATA_HOME= "$prefix/$bin/vor" </dev/null >/dev/null 2>&1 || fail "launcher exit status"
games=$home/.local/share/vor
[ -e "$games/MAIN.IMG" ] || fail "images not copied"
[ -e "$games/COACH.TBL" ] || fail "the coach's table not copied"
head -n 1 "$games/PLAYER.CFG" | grep -q '^;' || fail "PLAYER.CFG comment line"
[ "$(sed -n 2p "$games/PLAYER.CFG" | tr -d '\r')" != "" ] || fail "PLAYER.CFG name"

# A second start leaves the player's files alone and refreshes the shipped files whose contents
# differ, by their sizes and sums, whatever the dates say (another build's copies, made later than
# the package's files are dated); a copy that is the same stays as it is.
printf 'Ann\r\n' > "$games/PLAYER.CFG"
printf 'kept' > "$games/SCORES.DAT"
printf 'another build' > "$games/HELP.PG1"
printf 'X' | dd of="$games/MAIN.IMG" bs=1 seek=100 conv=notrunc 2>/dev/null  # the same size
printf 'X' | dd of="$games/COACH.TBL" bs=1 seek=100 conv=notrunc 2>/dev/null
touch -d '2100-01-01' "$games/HELP.PG1" "$games/MAIN.IMG" "$games/COACH.TBL"
touch -d '2000-01-01' "$games/SETUP.IMG"
HOME=$home XDG_DATA_HOME= "$prefix/$bin/vor" </dev/null >/dev/null 2>&1 || fail "second start"
[ "$(cat "$games/PLAYER.CFG")" = "$(printf 'Ann\r\n')" ] || fail "PLAYER.CFG touched"
[ "$(cat "$games/SCORES.DAT")" = "kept" ] || fail "SCORES.DAT touched"
for name in HELP.PG1 MAIN.IMG COACH.TBL; do
    cmp -s "$games/$name" "$prefix/$images/$name" || fail "$name, newer and different, not refreshed"
done
[ "$(date -r "$games/SETUP.IMG" +%Y)" = 2000 ] || fail "SETUP.IMG, the same, copied again"
sh "$(dirname "$0")/launcher_check.sh" "$prefix/$bin/vor"
echo "install: ok"
