#!/bin/sh
# Fits the weights of the coach's card value as the shipped ones were fitted, from the old correction's
# weights (start_weights.txt), and writes them to src/coach/card_weights.cpp:
#   sh tools/coach/fit_weights.sh [build directory (build)] [threads (6)]
# About an hour on 6 threads. The result does not depend on the thread count.
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
threads=${2:-6}
fit=$build/tools/coach/fit_card_value
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

# Fitted value iteration: 30 rounds of 10^4 games, each fitting the weights to the one-turn look-ahead's
# values of the turns' starts.
"$fit" --weights "$top/tools/coach/start_weights.txt" --games 10000 --rounds 30 --seed 1001 \
    --threads "$threads" --out "$work/fitted.txt"
# Then each stage's term is moved so that the expected score at a turn's start is the mean final score
# of the coach's games from there: 3 rounds of 3 x 10^4 games.
"$fit" --weights "$work/fitted.txt" --games 30000 --rounds 0 --calibrate 3 --seed 5001 \
    --threads "$threads" --out "$work/calibrated.txt" --source "$top/src/coach/card_weights.cpp"
