#!/bin/sh
# The programs that ship hold none of the hooks that only the tests and benchmarks call: each record's
# reset between runs and the tone device's observers.
# Usage: shipped_symbols.sh PROGRAM...
set -eu
hooks='([a-z]+::)?reset[A-Z][A-Za-z]*\(|audio::(sdlToneObserve|sdlToneRate|sdlToneBufferSamples|keeperSilent|keeperStop)\('
status=0
for program in "$@"; do
    symbols=$(nm -C --defined-only "$program")
    # A program without its symbols (stripped) would pass for the wrong reason.
    echo "$symbols" | grep -q ' mainLoop()$' || { echo "FAIL: $program: no symbols to check"; status=1; continue; }
    found=$(echo "$symbols" | grep -E " ($hooks)" || true)
    if [ -n "$found" ]; then
        echo "FAIL: $program holds test hooks:"
        echo "$found"
        status=1
    fi
done
exit $status
