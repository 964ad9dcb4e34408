#!/bin/sh
# Runs every benchmark of a build once: sh tools/bench/run_benches.sh [build directory] [seconds (10)].
# The test command runs them for a second or two each, so that none can rot; by hand, give them longer.
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
seconds=${2:-10}
bench=$build/tools/bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

echo "== game_bench"
games=$(awk -v s="$seconds" 'BEGIN { print int(s * 100) }')
TMPDIR=$work "$bench/game_bench" "$games"
echo "== coach_bench"
# The quick coach's games, then the first of them again with the deeper hint's look at every decision
# (about 4 s a game).
"$bench/coach_bench" "$(awk -v s="$seconds" 'BEGIN { print int(s * 100) }')" 1 --deep "$(awk -v s="$seconds" 'BEGIN { print int(s / 4) + 1 }')"
echo "== record_bench"
TMPDIR=$work "$bench/record_bench" "$(awk -v s="$seconds" 'BEGIN { print int(s * 20) }')" 1
echo "== terminal_bench"
TMPDIR=$work "$bench/terminal_bench" "$build/vor" "$seconds"
echo "== sound_bench"
# Through SDL's disk driver unless SDL_AUDIODRIVER names another (e.g. pulseaudio, alsa).
SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-disk} SDL_DISKAUDIOFILE=$work/sound_bench.raw "$bench/sound_bench" "$seconds"
echo "== sdl_bench"
TMPDIR=$work sh "$top/tools/bench/sdl_bench.sh" "$build" "$seconds" "$(awk -v s="$seconds" 'BEGIN { print s < 10 ? 2 : 10 }')"
if [ -x "$bench/front_ends_bench" ] && command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
    echo "== front_ends_bench"
    # With tali installed (apt-get install tali), beside it and with the ratios.
    TMPDIR=$work "$bench/front_ends_bench" "$(awk -v s="$seconds" 'BEGIN { print s < 10 ? 1 : 12 }')" \
        "$(awk -v s="$seconds" 'BEGIN { print s < 10 ? 1 : 3 }')"
fi
