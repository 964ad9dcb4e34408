#!/bin/sh
# The layer check on small source trees: a clean tree passes; an include up a layer, a circle
# between backends, a backend reaching a game header and a folder in no layer each fail.
set -eu
check=$(cd "$(dirname "$0")/../../tools" && pwd)/check_layers.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# tree NAME FILE:INCLUDE... : a tree where each FILE includes INCLUDE (or nothing after the colon).
tree() {
    root="$work/$1"
    shift
    for spec in "$@"; do
        file=${spec%%:*}
        mkdir -p "$root/$(dirname "$file")"
        : >>"$root/$file"
        [ -z "${spec#*:}" ] || echo "#include \"${spec#*:}\"" >>"$root/$file"
    done
}

expect() {
    want=$1 name=$2 pattern=$3
    if sh "$check" "$work/$name" >"$work/$name.out" 2>&1; then got=pass; else got=fail; fi
    if [ "$got" != "$want" ] || ! grep -q "$pattern" "$work/$name.out"; then
        echo "FAIL: $name: expected $want with \"$pattern\", got $got:" >&2
        cat "$work/$name.out" >&2
        exit 1
    fi
}

base="platform/platform.h: screen/text_screen.h:platform/platform.h core/game_state.h:screen/text_screen.h
      board/click.h:core/game_state.h files/masters.h:board/click.h rules/tally.h:files/masters.h
      game/main_loop.h:rules/tally.h platform/sdl/raster.h:platform/platform.h"
tree clean $base
expect pass clean "reaches down"

tree upward $base core/error_policy.cpp:board/click.h
expect fail upward "core/error_policy.cpp: core includes board/click.h"

tree backends $base platform/terminal/a.h:platform/sdl/raster.h platform/sdl/b.h:platform/terminal/a.h
expect fail backends "circle"

tree seam $base platform/sdl/window.cpp:screen/text_screen.h
expect fail seam "platform/sdl/window.cpp: a backend includes screen/text_screen.h, outside the seam"

tree stray $base widgets/w.h:core/game_state.h
expect fail stray "src/widgets is in no layer"

echo "check_layers_test: all cases hold"
