#!/usr/bin/env bash
# Recording and replaying a run, headless: the automatic player's run replays to the same final
# hash and the same save; an edited input shows where the replay goes apart; a recording cut
# short, from other content or from another version is refused and leaves the save alone.
set -euo pipefail
game="$1"
content="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
hash_of() { sed -nE 's/^\{"replay":"[a-z]+","frames":[0-9]+,"hash":"([0-9a-f]{16})".*/\1/p' <<< "$1"; }

# The same run twice: recorded, then replayed into another data folder.
"$game" --headless --autoplay --episode 1 --seed 5 --record "$work/run.rec" --data-dir "$work/D1" > "$work/out" \
  || fail "the recorded run: exit code $?: $(cat "$work/out")"
replayed=$("$game" --replay "$work/run.rec" --data-dir "$work/D2") || fail "the replay: exit code $?: $replayed"
recorded=$(sed -nE 's/^\{"end":[0-9]+,"hash":"([0-9a-f]{16})"\}$/\1/p' "$work/run.rec")
[ -n "$recorded" ] && [ "$(hash_of "$replayed")" = "$recorded" ] || fail "the replay ends in $replayed, the run in $recorded"
grep -qF '"replay":"same"' <<< "$replayed" || fail "the replay: $replayed"
cmp -s "$work/D1/SaveData.json" "$work/D2/SaveData.json" || fail "the saves differ"

# A run whose player would take the revive with an advert (which starts the adverts at once:
# their answers come from the ads provider's side, through the main thread's dispatcher)
# replays the same.
"$game" --headless --autoplay --episode 1 --seed 24 --autoplay-revive ad --record "$work/revive.rec" \
  --data-dir "$work/R1" > "$work/out" || fail "the revived run: exit code $?: $(cat "$work/out")"
replayed=$("$game" --replay "$work/revive.rec" --data-dir "$work/R2") || fail "the revived replay: $replayed"
cmp -s "$work/R1/SaveData.json" "$work/R2/SaveData.json" || fail "the revived run's saves differ"

# The presses between the first two checkpoints taken out: the replay goes apart at the second.
checks=$(grep -oE '^\{"f":[0-9]+,"check"' "$work/run.rec" | grep -oE '[0-9]+' | head -n 2 | tr '\n' ' ')
read -r from to <<< "$checks"
awk -v a="$from" -v b="$to" -F'[:,]' '!(/"pointer"/ && $2 > a && $2 <= b)' "$work/run.rec" > "$work/edited.rec"
cmp -s "$work/run.rec" "$work/edited.rec" && fail "no presses between frames $from and $to to take out"
set +e
edited=$("$game" --replay "$work/edited.rec" --data-dir "$work/D3")
code=$?
set -e
[ "$code" = 1 ] || fail "the edited replay: exit code $code: $edited"
grep -qE "^replay: first divergence at frame $to, in room [0-9]+ at [0-9.]+ s of game time" <<< "$edited" \
  || fail "the edited replay, without the presses of frames $from to $to, should go apart at frame $to: $edited"

# Refused recordings leave the data folder as it was.
mkdir -p "$work/kept"
cp "$work/D1/SaveData.json" "$work/kept/"
refused() {  # name, recording file, expected words of the message
  set +e
  "$game" --replay "$2" --data-dir "$work/kept" > "$work/refusal.out" 2> "$work/refusal.err"
  code=$?
  set -e
  [ "$code" = 2 ] || fail "$1: exit code $code: $(cat "$work/refusal.out")"
  grep -qF -- "$3" "$work/refusal.err" || fail "$1: $(cat "$work/refusal.err")"
  [ ! -s "$work/refusal.out" ] || fail "$1: it played: $(cat "$work/refusal.out")"
  [ "$(ls "$work/kept")" = SaveData.json ] && cmp -s "$work/D1/SaveData.json" "$work/kept/SaveData.json" \
    || fail "$1: the data folder changed: $(ls "$work/kept")"
}
head -c 3000 "$work/run.rec" > "$work/cut.rec"
refused "a recording cut short" "$work/cut.rec" "it is cut short"
sed -E 's/"version":"[^"]*"/"version":"0.0.0-other"/' "$work/run.rec" > "$work/version.rec"
refused "a recording of another version" "$work/version.rec" "recorded by version 0.0.0-other"
echo "not a recording" > "$work/text.rec"
refused "a file that is no recording" "$work/text.rec" "is not a recording"
refused "a file that is not there" "$work/none.rec" "cannot be read"

# A run recorded with other content (one room's file changed) is refused by this content.
cp -r "$content" "$work/content"
room=$(ls "$work/content/Prefabs/Stage/" | head -n 1)
echo " " >> "$work/content/Prefabs/Stage/$room"
"$game" --headless --frames 30 --content "$work/content" --record "$work/other.rec" --data-dir "$work/D4" > /dev/null \
  || fail "a run with other content: exit code $?"
refused "a recording from other content" "$work/other.rec" "it was recorded with content"

# Forced, a cut recording plays up to its last whole line (and nothing is compared).
forced=$("$game" --replay "$work/cut.rec" --replay-force --data-dir "$work/D5") || fail "forced: exit code $?: $forced"
grep -qE '^\{"replay":"unchecked","frames":[0-9]+,"hash":"[0-9a-f]{16}","recordedHash":null\}$' <<< "$forced" \
  || fail "forced: $forced"
echo "replay: ok"
