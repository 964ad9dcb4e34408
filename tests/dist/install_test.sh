#!/bin/sh
# Installs the build into a temporary prefix and checks every installed file and the launcher.
set -eu
build=$1
prefix=$(mktemp -d)
home=$(mktemp -d)
trap 'rm -rf "$prefix" "$home"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
id=io.github.vordice.Vor
for file in bin/vor libexec/vor/vor share/man/man6/vor.6 share/applications/$id.desktop \
            share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg \
            share/vor/SETUP.IMG share/vor/MAIN.IMG share/vor/MASTERS.IMG; do
    [ -e "$prefix/$file" ] || fail "missing $file"
done
for size in 16 32 48 64 128 256; do
    [ -e "$prefix/share/icons/hicolor/${size}x$size/apps/$id.png" ] || fail "missing icon $size"
done
for page in 1 2 3 4 5 6 7 8 9; do
    [ -e "$prefix/share/vor/HELP.PG$page" ] || fail "missing HELP.PG$page"
done
if [ -e "$build/vor-sdl" ]; then
    [ -x "$prefix/bin/vor-sdl" ] && [ -x "$prefix/libexec/vor/vor-sdl" ] || fail "missing vor-sdl"
fi

if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop entry"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null || fail "metainfo"
fi
if command -v man >/dev/null; then
    man -l "$prefix/share/man/man6/vor.6" 2>&1 | grep -q "EXIT STATUS" || fail "manual page"
fi

# The launcher makes the game directory with the images and PLAYER.CFG, then runs the game there
# (not on a terminal, the game finds no mouse and ends at once).
HOME=$home XDG_DATA_HOME= "$prefix/bin/vor" </dev/null >/dev/null 2>&1 || fail "launcher exit status"
games=$home/.local/share/vor
[ -e "$games/MAIN.IMG" ] || fail "images not copied"
head -n 1 "$games/PLAYER.CFG" | grep -q '^;' || fail "PLAYER.CFG comment line"
[ "$(sed -n 2p "$games/PLAYER.CFG" | tr -d '\r')" != "" ] || fail "PLAYER.CFG name"

# A second start leaves the player's files alone and refreshes only images that are older.
printf 'Ann\r\n' > "$games/PLAYER.CFG"
printf 'kept' > "$games/SCORES.DAT"
touch -d '2000-01-01' "$games/MAIN.IMG"
printf 'mine' > "$games/HELP.PG1"
touch -d '2100-01-01' "$games/HELP.PG1"
HOME=$home XDG_DATA_HOME= "$prefix/bin/vor" </dev/null >/dev/null 2>&1 || fail "second start"
[ "$(cat "$games/PLAYER.CFG")" = "$(printf 'Ann\r\n')" ] || fail "PLAYER.CFG touched"
[ "$(cat "$games/SCORES.DAT")" = "kept" ] || fail "SCORES.DAT touched"
cmp -s "$games/MAIN.IMG" "$prefix/share/vor/MAIN.IMG" || fail "older image not refreshed"
[ "$(cat "$games/HELP.PG1")" = "mine" ] || fail "newer image replaced"
echo "install: ok"
