#!/bin/sh
# Fails when an #include in src/ reaches up a layer, makes a circle between folders, or takes a
# backend (src/platform/<backend>/) to a game header outside the seam. Usage: check_layers.sh [src]
set -eu
src=$(cd "${1:-$(dirname "$0")/../src}" && pwd)

# The game's layers, bottom first (docs/ARCHITECTURE.md draws them): each uses only those before it.
# Every folder under platform/ is the seam or a backend, below them all.
layers="screen core coach board files rules game"

# One line "from to" per #include of a header of src/ in another folder.
edges=$(cd "$src" && find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | sort | while read -r file; do
    from=$(dirname "$file")
    sed -n 's|^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*|\1|p' "$file" | while read -r header; do
        [ -f "$header" ] || continue
        to=$(dirname "$header")
        [ "$to" = "$from" ] || echo "$from $to $file $header"
    done
done)

status=0
fail() {
    echo "check_layers: $*" >&2
    status=1
}

rank() {
    case $1 in
        platform | platform/*) echo 0; return ;;
    esac
    n=1
    for layer in $layers; do
        [ "$layer" = "$1" ] && { echo $n; return; }
        n=$((n + 1))
    done
    echo unknown
}

for folder in $(cd "$src" && find . -mindepth 1 -type d | sed 's|^\./||' | sort); do
    ls "$src/$folder" | grep -q '\.\(h\|cpp\)$' || continue
    [ "$(rank "$folder")" != unknown ] || fail "src/$folder is in no layer: add it to the list in $0"
done

printf '%s\n' "$edges" | {
    bad=0
    while read -r from to file header; do
        [ -n "$from" ] || continue
        case $from in
            platform/*)
                case $to in
                    platform | platform/*) ;;
                    *) echo "check_layers: src/$file: a backend includes $header, outside the seam" >&2; bad=1 ;;
                esac
                continue ;;
        esac
        rf=$(rank "$from")
        rt=$(rank "$to")
        [ "$rf" = unknown ] || [ "$rt" = unknown ] && continue
        if [ "$rt" -ge "$rf" ]; then
            echo "check_layers: src/$file: $from includes $header, of a layer not below it" >&2
            bad=1
        fi
    done
    exit $bad
} || status=1

# Whatever the list says, the folders must not include each other in a circle.
if ! loops=$(printf '%s\n' "$edges" | awk 'NF { print $1, $2 }' | sort -u | tsort 2>&1 >/dev/null); then
    fail "the folders include each other in a circle:"
    printf '%s\n' "$loops" | awk '/contains a loop/ { n++ } n == 1 { print "  " $0 }' >&2
fi
[ $status -eq 0 ] && echo "check_layers: every include of src/ reaches down"
exit $status
