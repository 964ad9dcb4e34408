#!/bin/sh
# Installs what is missing, builds, and plays VOR in this terminal from the player's game directory.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
sh "$top/tools/deps.sh"
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$top/build" -j "$(nproc)" >/dev/null

# Installed into build/stage as a player's system would have it; its launcher runs the game in
# ~/.local/share/vor with the screen images and a PLAYER.CFG holding the player's name.
cmake --install "$top/build" --prefix "$top/build/stage" >/dev/null
exec "$top/build/stage/bin/vor"
