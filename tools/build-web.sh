#!/bin/sh
# Installs what is missing, builds the screen images natively and the browser's page with Emscripten:
# the static site is left in build-web/site/ (index.html at its root). Arguments go to CMake's configure
# of the page (the test command adds -DVOR_WERROR=ON).
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
sh "$top/tools/deps.sh" web
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8

cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$top/build" -j "$jobs" --target vor_images vor_builtin_glyphs vor_coach_table >/dev/null

# Debian's em++ runs on Debian's node modules, whichever node comes first on PATH.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S "$top" -B "$top/build-web" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DVOR_HOST_DATA_DIR="$top/build/data" -DVOR_HOST_GLYPHS_SOURCE="$top/build/generated/builtin_glyphs.cpp" \
    "$@" >/dev/null
cmake --build "$top/build-web" -j "$jobs"
echo "The page is in $top/build-web/site/ (serve it with: cd build-web/site && python3 -m http.server)"
