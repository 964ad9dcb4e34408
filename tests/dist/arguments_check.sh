#!/bin/sh
# Checks an installed launcher's command line: --version, --help, and a wrong argument refused with status 2,
# all answered without a display and without making the game directory under HOME; a --version that
# cannot be written fails.
# Usage: arguments_check.sh LAUNCHER VERSION HOME
set -eu
launcher=$1 version=$2 home=$3
program=$(basename "$launcher")
fail() { echo "FAIL: $program $*"; exit 1; }
run() { env -u DISPLAY HOME="$home" XDG_DATA_HOME= "$launcher" "$@"; }

[ "$(run --version)" = "VOR $version" ] || fail "--version: $(run --version)"
run --help | grep -q "^Usage: $program \[--screen-reader\] \[--whole-multiples\] | --help | --version$" || fail "--help"
status=0
run --play 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fail "--play: exit status $status"
if [ -w /dev/full ]; then  # an answer that cannot be written is a failure
    status=0
    run --version >/dev/full 2>/dev/null || status=$?
    [ "$status" -eq 1 ] || fail "--version into a full device: exit status $status"
fi
[ ! -e "$home/.local" ] || fail "made the game directory"
