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
  # A fixed seed: with monsters in the rooms a run can end in death, and this run must not.
  "$game" --headless --autoplay --episode "$episode" --seed 1 --data-dir "$data" > "$work/out" \
    || fail "episode $episode: exit code $?: $(cat "$work/out")"
  summary=$(tail -n 1 "$work/out")
  stages=$(sed -E 's/.*"stages":([0-9]+).*/\1/' <<< "$summary")
  grep -qE "^\{\"episode\":$episode,\"stagesCleared\":$stages,\"stages\":$stages,\"result\":\"cleared\",\"gameSeconds\":[0-9.]+,\"wallSeconds\":[0-9.]+,\"saveFailures\":0,\"revived\":0,\"healed\":[0-9]+\}$" <<< "$summary" \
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

# One room alone, in its own episode, leaving the save file as it was.
data="$work/room"
"$game" --headless --frames 2 --data-dir "$data" > /dev/null || fail "first run: exit code $?"
cp "$data/SaveData.json" "$work/before.json"
"$game" --headless --autoplay --room 2001 --data-dir "$data" > "$work/out" \
  || fail "room 2001: exit code $?: $(cat "$work/out")"
grep -qE '^autoplay: stage 0 room 2001 cleared in [0-9.]+ s$' "$work/out" || fail "room 2001: $(cat "$work/out")"
grep -qE '^\{"episode":1,"stagesCleared":1,"stages":1,"result":"cleared",' "$work/out" || fail "room 2001: $(cat "$work/out")"
cmp -s "$work/before.json" "$data/SaveData.json" || fail "room 2001 changed the save: $(cat "$data/SaveData.json")"

# From the title round the whole loop: title, lobby, the run, the lobby again. Play costs its
# energy, and a locked episode is refused in the lobby.
data="$work/loop"
"$game" --headless --autoplay --scene TitleScene --data-dir "$data" --log-file "$work/loop.log" > "$work/out" \
  || fail "from the title: exit code $?: $(cat "$work/out")"
grep -qE '^\{"episode":0,"stagesCleared":5,"stages":5,"result":"cleared",' "$work/out" || fail "from the title: $(cat "$work/out")"
[ "$(grep -o 'Change Scene : [A-Za-z]*' "$work/loop.log" | tr '\n' ' ')" = \
  "Change Scene : LobbyScene Change Scene : GameScene Change Scene : LobbyScene " ] \
  || fail "from the title: $(grep 'Change Scene' "$work/loop.log")"
required=$(sed -E 's/.*"RequiredEnergy": *([0-9]+).*/\1/;t;d' "$(dirname "$0")/../../content/Data/GameData.json")
grep -qF "\"Energy\":$((30 - required))," "$data/SaveData.json" || fail "from the title: $(cat "$data/SaveData.json")"
set +e
"$game" --headless --autoplay --scene TitleScene --episode 2 --data-dir "$work/locked" > "$work/out"
locked=$?
set -e
[ "$locked" = 1 ] && grep -qF "autoplay: episode 2 is locked in the lobby" "$work/out" \
  || fail "a locked episode from the title: exit code $locked: $(cat "$work/out")"

set +e
for refused in "--autoplay --room 1" "--room 1" "--room 2001 --scene LobbyScene" "--autoplay --room 2001 --episode 1" \
               "--autoplay --autoplay-revive maybe" "--autoplay-revive ad"; do
  # shellcheck disable=SC2086
  "$game" --headless --frames 5 $refused --data-dir "$work/bad" > /dev/null 2>&1
  refusal=$?
  [ "$refusal" = 2 ] || { set -e; fail "$refused gave exit code $refusal"; }
done
"$game" --headless --autoplay --episode 9 --data-dir "$work/bad" > /dev/null 2>&1
code=$?
"$game" --headless --episode 1 > /dev/null 2>&1
alone=$?
set -e
[ "$code" = 2 ] || fail "an episode the table lacks gave exit code $code"
[ "$alone" = 2 ] || fail "--episode without --autoplay gave exit code $alone"
echo "autoplay: ok"
