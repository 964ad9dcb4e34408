#!/bin/sh
# Installs what is missing, builds VOR three times (release, then with AddressSanitizer and UBSan, then
# with ThreadSanitizer), warnings as errors, and runs every test in each, with the terminal game built
# alone (without the window), every benchmark run briefly, the Debian package and its as-installed
# tests, a few seconds of fuzzing of every file reader and the browser's page in between.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
sh "$top/tools/deps.sh" test
jobs=$(nproc)
# The suite's tests mostly wait (on a pseudo-terminal, the X server, a tune's real time): the release
# build's used a twelfth of the time they took, so four run for each core. Under the sanitizers, which
# cost the programs several times the processor, the window's tests need a core each.
tests=$((4 * jobs))
started=$(date +%s)
# Each step's start, with the time spent so far, so that a slow step shows in the log.
step() { echo "test.sh: $* ($(( $(date +%s) - started )) s so far)"; }

# A merge's conflict markers left in any tracked file stop the run before anything is built.
if (cd "$top" && git grep -nE '^(<<<<<<<|>>>>>>>) ' -- . 2>/dev/null); then
    echo "test.sh: conflict markers above" >&2
    exit 1
fi

step "release build and tests"
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DVOR_WERROR=ON
cmake --build "$top/build" -j "$jobs"
(cd "$top/build" && ctest -j "$tests" --output-on-failure)

# The terminal game alone, as a server builds it (no SDL, zlib or console fonts): the build and the
# tests of the program and its install.
step "terminal-only build"
cmake -S "$top" -B "$top/build-terminal" -DCMAKE_BUILD_TYPE=Release -DVOR_WINDOW=OFF -DBUILD_TESTING=ON -DVOR_WERROR=ON
cmake --build "$top/build-terminal" -j "$jobs"
(cd "$top/build-terminal" && ctest -j "$tests" --output-on-failure -R '^(TerminalGame|TerminalProgram|Install|Layers|State|Shipped|SeamPromises)\.')

step "benchmarks"
sh "$top/tools/bench/run_benches.sh" "$top/build" 1

# The Debian package, built in a copy of the tree and checked, its as-installed tests run. Its build leaves
# out the suite, which has just passed on this same tree (a packager's build runs it).
step "Debian package"
sh "$top/tests/dist/package_test.sh" "$jobs" nocheck

step "fuzzing"
sh "$top/tools/fuzz/run_fuzzers.sh" 5

# The browser's page, built with Emscripten and played in headless Chromium.
step "browser page"
sh "$top/tools/build-web.sh" -DVOR_WERROR=ON -DVOR_WEB_SEAM_CHECK=ON
python3 "$top/tools/check_state.py" "$top" "$top/build-web"  # the page's backend, which ctest does not build
VOR_SITE="$top/build-web/site" VOR_SDL_BINARY="$top/build/vor-sdl-probe" /usr/bin/python3 "$top/tests/web/test_page.py"
VOR_SITE="$top/build-web/site" /usr/bin/python3 "$top/tests/web/test_fit.py"
VOR_SITE="$top/build-web/site" /usr/bin/python3 "$top/tests/web/test_mirror.py"
VOR_SITE="$top/build-web/site" /usr/bin/python3 "$top/tests/web/test_lifecycle.py"
VOR_SITE="$top/build-web/site" /usr/bin/python3 "$top/tests/web/test_coach.py"
VOR_SITE="$top/build-web/site" /usr/bin/python3 "$top/tests/web/test_replay.py"
VOR_SITE="$top/build-web/site" /usr/bin/python3 "$top/tests/web/test_record.py"
VOR_SEAM_CHECK_SITE="$top/build-web/site-check" /usr/bin/python3 "$top/tests/web/test_conformance.py"
/usr/bin/python3 "$top/tools/bench/web_bench.py" "$top/build-web/site" 2
# A turn of the page, and one of the terminal game in lxterminal, played with Orca's default settings,
# its spoken lines checked (about 20 s each); and one of the terminal game under Fenrir (about 10 s).
step "the page and the terminal with Orca, the terminal with Fenrir"
VOR_SITE="$top/build-web/site" /usr/bin/python3 "$top/tests/speech/test_orca_page.py"
VOR_BUILD="$top/build" /usr/bin/python3 "$top/tests/speech/test_orca_terminal.py"
VOR_BUILD="$top/build" /usr/bin/python3 "$top/tests/speech/test_fenrir_terminal.py"

step "AddressSanitizer and UBSan"
cmake -S "$top" -B "$top/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DVOR_SANITIZE=ON -DBUILD_TESTING=ON -DVOR_WERROR=ON
cmake --build "$top/build-sanitize" -j "$jobs"
(cd "$top/build-sanitize" && ctest -j "$jobs" --output-on-failure)

# ThreadSanitizer: every process of the suite (the programs the tests start among them) writes its
# reports to one folder, and any report fails the run.
# (The coach's table is the release build's: its solver, though optimised, takes minutes under the sanitizer;
# the coach's tests still run it on threads.)
step "ThreadSanitizer"
cmake -S "$top" -B "$top/build-tsan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOR_SANITIZE=thread -DBUILD_TESTING=ON -DVOR_WERROR=ON \
    -DVOR_COACH_TABLE_FROM="$top/build/data/COACH.TBL"
cmake --build "$top/build-tsan" -j "$jobs" --target vor_tests
rm -f "$top/build-tsan/thread-reports"/race.*
# Every test but those of pure code and scripts, which start no thread and no program.
(cd "$top/build-tsan" && ctest -j "$jobs" --output-on-failure -E '^(PictureScale|Install|Layers|State|Vorimg|Shipped|FuzzSeeds)\.')
if ls "$top/build-tsan/thread-reports"/race.* >/dev/null 2>&1; then
    cat "$top/build-tsan/thread-reports"/race.*
    echo "test.sh: ThreadSanitizer's reports above" >&2
    exit 1
fi
step "done"
