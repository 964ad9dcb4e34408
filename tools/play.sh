#!/bin/sh
# Installs what is missing, builds, and plays VOR in this terminal from the player's game directory,
# saying what it does at each step (the build shows its own progress). Arguments go to the installed
# game: sh tools/play.sh --review, --stats, --replay.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
step() { printf '\n== %s\n' "$*"; }

step "Checking the Debian packages the build needs (installing any that are missing)"
sh "$top/tools/deps.sh"
step "Configuring the build in build/"
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
step "Building the game: the programs, the screen images and the coach's table (the tests are left for tools/test.sh)"
cmake --build "$top/build" -j "$(nproc)" --target vor_installable

# Installed into build/stage as a player's system would have it; its launcher runs the game in
# ~/.local/share/vor with the screen images and a PLAYER.CFG holding the player's name.
step "Installing into build/stage"
cmake --install "$top/build" --prefix "$top/build/stage" >/dev/null
step "Starting VOR${*:+ $*}"
exec "$top/build/stage/bin/vor" "$@"
