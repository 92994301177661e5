#!/usr/bin/env bash
# The program's --screenshot, headless: the last frame of the reference screen as a PNG file,
# and a clear refusal, before the game starts, when its folder is missing.
set -euo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$game" --headless --frames 5 --data-dir "$work/data" --screenshot "$work/shot.png" > /dev/null
[ -f "$work/shot.png" ] || fail "no screenshot written"
[ "$(head -c 8 "$work/shot.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "not a PNG file"
# The PNG header: width and height, big-endian, at bytes 16..23.
[ "$(od -An -j16 -N8 -tx1 "$work/shot.png" | tr -d ' \n')" = "000002d000000500" ] || fail "not 720 x 1280"

set +e
"$game" --headless --frames 1 --data-dir "$work/data" --screenshot "$work/no/such/folder/shot.png" 2> "$work/err" > /dev/null
code=$?
set -e
[ "$code" = 2 ] || fail "a screenshot into a missing folder gave exit code $code"
grep -qF -- "--screenshot $work/no/such/folder/shot.png: no such folder" "$work/err" || fail "no reason given: $(cat "$work/err")"
echo "screenshot: ok"
