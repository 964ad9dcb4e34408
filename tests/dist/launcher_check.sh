#!/bin/sh
# Checks an installed launcher's game directory against what a player's machine may hold: links planted
# under the names it writes, a relative XDG_DATA_HOME, an account without a passwd entry, a Latin-1 full name.
# Usage: launcher_check.sh LAUNCHER
set -eu
launcher=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: launcher $*"; exit 1; }
fakes=$scratch/fakes
mkdir "$fakes"

# start HOME [NAME=VALUE...]: the launcher in a directory of its own, not on a terminal, so the game
# finds no mouse and ends at once; `id` and `getent` answer from $fakes when a fake is there.
start() {
    home=$1
    shift
    mkdir -p "$scratch/cwd"
    (cd "$scratch/cwd" && env PATH="$fakes:$PATH" HOME="$home" XDG_DATA_HOME= "$@" "$launcher" </dev/null >/dev/null 2>&1) ||
        fail "exit status"
}
name_in() { sed -n 2p "$1/.local/share/vor/PLAYER.CFG" | tr -d '\r'; }

# Links planted under the names of an older image and of PLAYER.CFG: replaced, never written through.
home=$scratch/links
games=$home/.local/share/vor
mkdir -p "$games"
printf 'notes' > "$scratch/notes.txt"
start "$home"
rm "$games/PLAYER.CFG"
printf 'older' > "$games/MAIN.IMG"
for name in MAIN.IMG.new PLAYER.CFG.new .vor-launch-00000000; do ln -s "$scratch/notes.txt" "$games/$name"; done
start "$home"
[ "$(cat "$scratch/notes.txt")" = "notes" ] || fail "wrote through a planted link"
[ "$(cat "$games/MAIN.IMG")" != "older" ] || fail "the older image not refreshed"
[ -f "$games/PLAYER.CFG" ] || fail "no PLAYER.CFG"
[ -z "$(find "$games" -name '.vor-launch-*' ! -type l)" ] || fail "left its temporaries"

# A relative XDG_DATA_HOME is ignored.
start "$scratch/relative" XDG_DATA_HOME=relative/data
[ ! -e "$scratch/cwd/relative" ] || fail "made a relative XDG_DATA_HOME"
[ -e "$scratch/relative/.local/share/vor/PLAYER.CFG" ] || fail "no game directory under HOME"

# An account that id cannot name: $USER, then the game's default.
printf '#!/bin/sh\necho "id: cannot find name for user ID 5199" >&2\nexit 1\n' > "$fakes/id"
chmod +x "$fakes/id"
start "$scratch/nouser" USER=alice
[ "$(name_in "$scratch/nouser")" = "alice" ] || fail "no passwd entry, USER set: $(name_in "$scratch/nouser")"
start "$scratch/nobody" USER=
[ "$(name_in "$scratch/nobody")" = "John Doe" ] || fail "no passwd entry, no USER: $(name_in "$scratch/nobody")"

# Full names: UTF-8 and Latin-1 converted whole to the game's code page; the login name when neither is.
printf '#!/bin/sh\necho jt\n' > "$fakes/id"
for case in 'J\303\266rg Tester|J\224rg Tester' 'J\366rg Tester|J\224rg Tester' 'Ann,,,|Ann'; do
    gecos=${case%%|*} expected=${case#*|}
    printf '#!/bin/sh\nprintf "jt:x:1000:1000:%s:/home/jt:/bin/sh\\n"\n' "$gecos" > "$fakes/getent"
    chmod +x "$fakes/getent"
    rm -rf "$scratch/named"
    start "$scratch/named"
    [ "$(name_in "$scratch/named")" = "$(printf "$expected")" ] || fail "full name $gecos: $(name_in "$scratch/named" | od -c)"
done
# The record's commands read the player's own game directory, made for them as for a game, and never the
# directory they are started in: with no game yet they say whose record and where, the home as "~".
rm -rf "$scratch/record"
mkdir -p "$scratch/cwd"
printf 'VOR record 3 Ann\n' > "$scratch/cwd/R7B5F6B8.REC"
said=$(cd "$scratch/cwd" && env PATH="$fakes:$PATH" HOME="$scratch/record" XDG_DATA_HOME= "$launcher" --stats) ||
    fail "--stats exit status"
[ "$said" = "No finished game of Ann's yet in ~/.local/share/vor." ] || fail "--stats with no game yet: $said"
[ -e "$scratch/record/.local/share/vor/PLAYER.CFG" ] || fail "--stats made no game directory"
# Output that cannot be written: one line on standard error and status 1.
status=0
said=$(cd "$scratch/cwd" && env PATH="$fakes:$PATH" HOME="$scratch/record" XDG_DATA_HOME= "$launcher" --stats 2>&1 >&-) ||
    status=$?
[ "$status" -eq 1 ] || fail "--stats into a closed output: exit status $status"
case "$said" in
    *": cannot write to standard output: Bad file descriptor") ;;
    *) fail "--stats into a closed output said: $said" ;;
esac
echo "launcher: ok"
