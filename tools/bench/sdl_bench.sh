#!/bin/sh
# The window program under Xvfb: CPU while it waits on the board for a click, and the time from a
# click to the frame that shows its change.
# Usage: sh tools/bench/sdl_bench.sh [build directory] [idle seconds (10)] [clicks (10)]
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
seconds=${2:-10}
clicks=${3:-10}
program=$build/vor-sdl-probe  # the window with its trace
[ -x "$program" ] || { echo "no $program: build first" >&2; exit 1; }
for tool in Xvfb xdotool; do
    command -v $tool >/dev/null || { echo "needs $tool (Debian packages xvfb, xdotool)" >&2; exit 1; }
done

work=$(mktemp -d)
cleanup() {
    [ -n "${game:-}" ] && kill "$game" 2>/dev/null || true
    [ -n "${server:-}" ] && kill "$server" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT INT TERM
[ -n "${KEEP:-}" ] && trap "" EXIT
cp "$build"/data/* "$work"/

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
server=$!
exec 3>&-
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
DISPLAY=:$(cat "$work/display")
export DISPLAY

(cd "$work" && VOR_SDL_TRACE="$work/trace" SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-disk} SDL_DISKAUDIOFILE=/dev/null \
    exec "$program" >/dev/null 2>"$work/stderr") &
game=$!
timeout 30 xdotool search --sync --name '^VOR$' windowfocus --sync %1 >/dev/null ||
    { echo "no window came up:" >&2; cat "$work/stderr" >&2; exit 1; }
# Setup, then Return and the board: a frame of most of the screen after the key (a loaded machine
# may take seconds over either).
board_frame() { awk -v from="$1" 'NR > from && $1 == "frame" && $3 >= 1000 { found = 1 } END { exit !found }' "$work/trace"; }
for _ in $(seq 300); do [ -s "$work/trace" ] && board_frame 0 && break; sleep 0.1; done
lines=$(wc -l <"$work/trace")
xdotool key Return
for _ in $(seq 300); do board_frame "$lines" && break; sleep 0.1; done
board_frame "$lines" || { echo "the board did not come up" >&2; exit 1; }
sleep 1

# Idle: the board waiting for a click, pointer shown.
ticks=$(getconf CLK_TCK)
# The process, and its game thread alone (the window's share; the rest is the audio device's thread).
cpu() { awk '{ print $14 + $15 }' "$1"; }
before=$(cpu "/proc/$game/stat")
before_game=$(cpu "/proc/$game/task/$game/stat")
sleep $seconds
after=$(cpu "/proc/$game/stat")
after_game=$(cpu "/proc/$game/task/$game/stat")
percent() { awk -v t="$1" -v hz="$ticks" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * t / hz / s }'; }
frames=$(awk -v from="$(date +%s)" -v s="$seconds" '$1 == "frame" && $2 >= from - s' "$work/trace" | wc -l)
echo "idle CPU on the board over $seconds s: $(percent $((after - before))) % of one core in all," \
     "$(percent $((after_game - before_game))) % in the game thread ($frames frames drawn, blink included)"

# Click to frame: clicks on the sound switch (row 13, column 63), each redrawing its button.
geometry=$(xdotool search --name '^VOR$' getwindowgeometry --shell %1)
width=$(echo "$geometry" | sed -n 's/^WIDTH=//p')
height=$(echo "$geometry" | sed -n 's/^HEIGHT=//p')
scale=$((width / 640 < height / 400 ? width / 640 : height / 400))
x=$(((width - 640 * scale) / 2 + (62 * 8 + 4) * scale))
y=$(((height - 400 * scale) / 2 + (12 * 16 + 8) * scale))
: >"$work/sent"
for _ in $(seq "$clicks"); do
    date +%s.%N >>"$work/sent"
    xdotool search --name '^VOR$' mousemove --window %1 $x $y click 1
    sleep 0.6
done
[ -n "${KEEP:-}" ] && echo "the trace is kept in $work/trace"
awk -v sent="$work/sent" '
    BEGIN { while ((getline line < sent) > 0) times[++n] = line }
    $1 == "press" { press = $2; waiting = 1; next }
    $1 == "frame" && waiting { waiting = 0; i++; inside += $2 - press; whole += $2 - times[i]
                               if ($2 - press > worst) worst = $2 - press }
    END { if (i == 0) { print "no click reached a frame"; exit 1 }
          printf "click to frame: %.2f ms on average inside the program (worst %.2f ms),", 1000 * inside / i, 1000 * worst
          printf " %.2f ms from the click being sent (xdotool included), %d clicks\n", 1000 * whole / i, i }' "$work/trace"
echo "(one frame of a 60 Hz display is 16.7 ms)"
