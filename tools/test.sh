#!/bin/sh
# Installs what is missing, builds VOR twice (release, then with AddressSanitizer and UBSan) and runs every test.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
sh "$top/tools/deps.sh" test
jobs=$(nproc)

cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$top/build" -j "$jobs"
(cd "$top/build" && ctest -j "$jobs" --output-on-failure)

cmake -S "$top" -B "$top/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DVOR_SANITIZE=ON
cmake --build "$top/build-sanitize" -j "$jobs"
(cd "$top/build-sanitize" && ctest -j "$jobs" --output-on-failure)
