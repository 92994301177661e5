#!/usr/bin/env bash
# The automatic player end to end, headless: each episode of the table is played through,
# the terminal shows one line per room and the summary, and the save file records the clears.
set -euo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

for episode in 0 1 2; do
  data="$work/data$episode"
  "$game" --headless --autoplay --episode "$episode" --data-dir "$data" > "$work/out" \
    || fail "episode $episode: exit code $?: $(cat "$work/out")"
  summary=$(tail -n 1 "$work/out")
  stages=$(sed -E 's/.*"stages":([0-9]+).*/\1/' <<< "$summary")
  grep -qE "^\{\"episode\":$episode,\"stagesCleared\":$stages,\"stages\":$stages,\"result\":\"cleared\",\"gameSeconds\":[0-9.]+,\"wallSeconds\":[0-9.]+,\"saveFailures\":0\}$" <<< "$summary" \
    || fail "episode $episode: summary $summary"
  [ "$(grep -c '^autoplay: stage [0-9]* room [0-9]* cleared in [0-9.]* s$' "$work/out")" = "$stages" ] \
    || fail "episode $episode: not one line per room: $(cat "$work/out")"
  [ "$(wc -l < "$work/out")" = $((stages + 1)) ] || fail "episode $episode: other lines on the terminal: $(cat "$work/out")"

  save=$(cat "$data/SaveData.json")
  best=$(sed -E 's/.*"BestStage":\[([^]]*)\].*/\1/' <<< "$save" | cut -d, -f$((episode + 1)))
  [ "$best" = "$stages" ] || fail "episode $episode: BestStage holds $best"
  # Clearing the last episode leaves the record at the last episode there is.
  expected=$((episode + 1)); [ "$episode" = 2 ] && expected=2
  grep -qF "\"BestEpisode\":$expected," <<< "$save" || fail "episode $episode: $save"
done

set +e
"$game" --headless --autoplay --episode 9 --data-dir "$work/bad" > /dev/null 2>&1
code=$?
"$game" --headless --episode 1 > /dev/null 2>&1
alone=$?
set -e
[ "$code" = 2 ] || fail "an episode the table lacks gave exit code $code"
[ "$alone" = 2 ] || fail "--episode without --autoplay gave exit code $alone"
echo "autoplay: ok"
