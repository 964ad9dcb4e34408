#!/bin/sh
# Builds the fuzz targets (tests/fuzz/fuzz_*.cpp) with clang in build-fuzz and runs each for N seconds
# (default 5), from the seeds committed in tests/fuzz/corpus/TARGET and what earlier runs found.
# Usage: tools/fuzz/run_fuzzers.sh [seconds]
set -eu
seconds=${1:-5}
root=$(cd "$(dirname "$0")/../.." && pwd)
build="$root/build-fuzz"
targets=$(cd "$root/tests/fuzz" && ls fuzz_*.cpp | sed 's/\.cpp$//')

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
            -artifact_prefix="$build/$target-" "$corpus" "$root/tests/fuzz/corpus/$target" 2>"$build/$target.log"; then
        echo "$target FAILED, see $build/$target.log"
        status=1
    fi
    grep -E "^(stat::number_of_executed_runs|stat::new_units_added|stat::peak_rss_mb)|^#[0-9]+.*DONE" "$build/$target.log" || true
done
exit $status
