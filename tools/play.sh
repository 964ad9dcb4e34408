#!/bin/sh
# Installs what is missing, builds, and plays VOR in this terminal from the player's game directory.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
sh "$top/tools/deps.sh"
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=Release -DVOR_TESTS=OFF >/dev/null
cmake --build "$top/build" -j "$(nproc)" >/dev/null

# The game runs in its game directory: the screen images, PLAYER.CFG, SCORES.DAT and saved games.
games="${XDG_DATA_HOME:-$HOME/.local/share}/vor"
mkdir -p "$games"
for image in "$top"/build/data/*; do
    target="$games/$(basename "$image")"
    if [ ! -e "$target" ] || [ "$image" -nt "$target" ]; then cp "$image" "$target"; fi
done
cd "$games"
exec "$top/build/vor"
