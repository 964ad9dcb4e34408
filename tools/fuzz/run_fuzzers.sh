#!/bin/sh
# Builds the fuzz targets with clang in build-fuzz and runs each for N seconds (default 5).
# Usage: tools/fuzz/run_fuzzers.sh [seconds]
set -eu
seconds=${1:-5}
root=$(cd "$(dirname "$0")/../.." && pwd)
build="$root/build-fuzz"
targets="fuzz_state_file fuzz_scores fuzz_player_cfg fuzz_screen_image fuzz_settings fuzz_record fuzz_coach_table fuzz_console_font fuzz_terminal_input"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOR_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
# shellcheck disable=SC2086
cmake --build "$build" -j8 --target $targets

status=0
for target in $targets; do
    corpus="$build/corpus/$target"
    mkdir -p "$corpus"
    if [ "$target" = fuzz_console_font ] && [ -z "$(ls "$corpus")" ]; then  # Debian's fonts as seeds
        for font in /usr/share/consolefonts/FullGreek-VGA16.psf.gz /usr/share/consolefonts/Lat15-VGA16.psf.gz; do
            [ -f "$font" ] && gzip -dc "$font" >"$corpus/$(basename "$font" .gz)"
        done
    fi
    echo "== $target: $seconds s"
    if ! "$build/tests/fuzz/$target" -max_total_time="$seconds" -max_len=20000 -print_final_stats=1 \
            -artifact_prefix="$build/$target-" "$corpus" 2>"$build/$target.log"; then
        echo "$target FAILED, see $build/$target.log"
        status=1
    fi
    grep -E "^(stat::number_of_executed_runs|stat::new_units_added|stat::peak_rss_mb)|^#[0-9]+.*DONE" "$build/$target.log" || true
done
exit $status
