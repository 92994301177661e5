#!/usr/bin/env bash
# A headless tutorial run writes its analytics events, in order, to their file in the data
# folder; a second run on the same installation repeats the per-run events, not the milestones,
# under a session of its own.
set -euo pipefail
game="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$game" --headless --autoplay --episode 0 --data-dir "$data" > /dev/null || fail "first run: exit code $?"
"$game" --headless --autoplay --episode 0 --data-dir "$data" > /dev/null || fail "second run: exit code $?"
events="$data/Analytics.jsonl"
[ -f "$events" ] || fail "no $events"

names=$(sed -E 's/^\{"name":"([^"]*)","time":"[0-9T:.Z-]+","session":"[0-9a-f]+"\}$/\1/' "$events")
expected="Funnel2_Tutorial_Start"
for stage in 1 2 3 4 5; do
  expected+=$'\n'"Funnel3_Tutorial${stage}_Clear"$'\n'"Ep0_Tutorial_0${stage}_Clear"
done
expected+=$'\n'"Funnel2_Tutorial_Start"
for stage in 1 2 3 4 5; do expected+=$'\n'"Ep0_Tutorial_0${stage}_Clear"; done
[ "$names" = "$expected" ] || fail "the events were:"$'\n'"$names"

sessions=$(sed -E 's/.*"session":"([0-9a-f]+)".*/\1/' "$events" | uniq | wc -l)
[ "$sessions" = 2 ] || fail "$sessions sessions in $(cat "$events")"
echo "analytics: ok"
