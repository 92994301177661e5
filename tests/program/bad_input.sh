#!/usr/bin/env bash
# Bad saves, bad preferences and bad arguments, as a hostile tester tries them: each is refused or
# mended with a message naming what was wrong, and the game then starts and plays its tutorial
# through, keeping the player's progress.
set -euo pipefail
game="$1"
render_sound="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

first='{"SelectJobType":1001,"CharacterLevel":1,"Chapter":1,"BestEpisode":0,"BestStage":[0,0,0,0,0,0,0,0,0,0,0],"Gold":0,"Gem":0,"Energy":30,"PowerPoint":0,"GoldAdWatchCount":0,"TutorialReward":false,"BGMSound":true,"EffectSound":true,"VibrationSetting":true,"FirstConnection":false,"Stat":{},"EquippedSkills":[0,0,0,0],"LearnedSkillIDs":[],"PurchasedProducts":[],"Achieve":{"OpenJarsCount":0,"OpenTreasureCount":0,"GoldTotal":0,"KillSlimeCount":0,"kIllMushroomCount":0,"KillWolfCount":0,"KillOgreCount":0}}'
case=0

# A save file with `key` set to `value` (JSON text) in the first-run record.
with() { sed -E "s/\"$1\":(\[[^]]*\]|[^,}]*)/\"$1\":$2/" <<< "$first"; }

# Plays the tutorial on a fresh data folder prepared by the caller; the folder is "$data".
new_case() { case=$((case + 1)); data="$work/data$case"; mkdir -p "$data"; }
play() {
  set +e
  timeout 120 "$game" --headless --autoplay --seed 7 --data-dir "$data" --log-file "$data.log" > "$data.out" 2> "$data.err"
  code=$?
  set -e
  summary=$(tail -n 1 "$data.out")
  [ "$code" = 0 ] || fail "case $case: exit code $code, $summary $(cat "$data.err")"
  grep -q '"result":"cleared"' <<< "$summary" || fail "case $case: $summary"
}
logged() { grep -qF -- "$1" "$data.log" || fail "case $case: no log line with: $1"; }
saved() { grep -qF -- "$1" "$data/SaveData.json" || fail "case $case: the save lacks $1: $(cat "$data/SaveData.json")"; }
gold() { grep -o '"Gold":[0-9]*' "$data/SaveData.json" | cut -d: -f2; }
# The gold the tutorial's loot gives (the same for the one seed), over what the save started with.
new_case
printf '%s' "$first" > "$data/SaveData.json"
play
loot=$(gold)
[ "$loot" -gt 0 ] || fail "the tutorial gave no gold"
saved_gold() { [ "$(gold)" = $(($1 + loot)) ] || fail "case $case: $1 gold and the tutorial's $loot make not $(gold)"; }

# Values out of range are mended, naming the key and the value; the hero has its stats.
for bad in '"CharacterLevel" 0 1' '"CharacterLevel" -5 1' '"SelectJobType" 99999 1001' '"SelectJobType" -1 1001' \
           '"Gold" -20 0' '"BestEpisode" 99'; do
  read -r key value mended <<< "$bad"
  new_case
  with "${key//\"/}" "$value" > "$data/SaveData.json"
  play
  logged "Save file $data/SaveData.json: $key is $value; set to $mended"  # no mended value: any
  saved "$key:"
done

# A key the main file cannot give comes from the good backup; a list keeps its good elements.
new_case
with Gold '"1234"' > "$data/SaveData.json"
with Gold 1234 | sed 's/"BestStage":\[0,0/"BestStage":[3,0/' > "$data/SaveData.json.bak"
sed -i 's/"BestStage":\[[^]]*\]/"BestStage":{}/' "$data/SaveData.json"
play
logged "\"Gold\" is \"1234\"; took the backup's 1234"
logged "\"BestStage\" is {}; took the backup's [3,0,0,0,0,0,0,0,0,0,0]"
saved_gold 1234
saved '"BestStage":[5,0,0,0,0,0,0,0,0,0,0]'
ls "$data" | grep -q '^SaveData.json.unreadable-' || fail "case $case: the mended file was not kept as it was"

new_case
with LearnedSkillIDs '[5,10,"x"]' > "$data/SaveData.json"
play
logged '"LearnedSkillIDs[2]" is "x"; left out'
saved '"LearnedSkillIDs":[5,10]'

# An unreadable backup is moved aside, never overwritten.
new_case
with Gold 77 > "$data/SaveData.json"
printf 'not a save' > "$data/SaveData.json.bak"
play
cmp -s <(printf 'not a save') "$data"/SaveData.json.bak.unreadable-* || fail "case $case: the unreadable backup was not kept aside"
saved_gold 77

# Counters saturate: power points at their limit stay there.
new_case
with PowerPoint 2147483647 > "$data/SaveData.json"
play
saved '"PowerPoint":2147483647,'

# Files without bounds: a save larger than a few megabytes, a pipe and a folder in the
# preferences' place are refused before they are read.
new_case
{ printf '{"Gold":5,"pad":"'; head -c 5000000 /dev/zero | tr '\0' 'a'; printf '"}'; } > "$data/SaveData.json"
play
logged "more than the 4194304 it may hold"
saved_gold 0
new_case
mkfifo "$data/Preferences.json"
play
grep -qF "Preferences.json: not a regular file" "$data.out" || fail "case $case: the pipe was not refused"  # logged before the log file opens
new_case
mkdir -p "$data/Preferences.json/inside" "$data/SaveData.json/inside"
play
logged "SaveData.json: not a regular file"

# A save that fails says so on the terminal as well, and the summary counts it.
new_case
mkdir -p "$data/SaveData.json.tmp/inside"
play
grep -qF "Game not saved to $data/SaveData.json" "$data.err" || fail "case $case: no failure on the terminal"
grep -qE '"saveFailures":[1-9]' <<< "$summary" || fail "case $case: $summary"

# A full disk: when only the new file fits, it replaces the older backup; when nothing fits, the
# save fails, says so and leaves no temporary file. Needs a small file system of its own.
if unshare -m mount -t tmpfs -o size=64k none "$work" 2> /dev/null; then
  new_case
  export -f play fail saved; export game data case first
  unshare -m bash -c '
    set -euo pipefail
    mount -t tmpfs -o size=64k none "$data"
    sed "s/\"Gold\":0/\"Gold\":1/" <<< "$first" > "$data/SaveData.json"
    cp "$data/SaveData.json" "$data/SaveData.json.bak"
    head -c 1000000 /dev/zero > "$data/filler" 2> /dev/null || true
    play
    grep -q "\"saveFailures\":0" <<< "$summary" || fail "full disk: $summary $(cat "$data.err")"
    grep -qE "\"PowerPoint\":[1-9]" "$data/SaveData.json" || fail "full disk: the progress was lost"
    grep -qE "\"Gold\":[1-9]" "$data/SaveData.json.bak" || fail "full disk: no backup kept"
    rm "$data/SaveData.json.bak"
    head -c 1000000 /dev/zero > "$data/filler2" 2> /dev/null || true
    play
    grep -qE "\"saveFailures\":[1-9]" <<< "$summary" || fail "disk without room: $summary"
    grep -qF "Game not saved to $data/SaveData.json" "$data.err" || fail "disk without room: nothing on the terminal"
    ! ls "$data" | grep -q "\.tmp$" || fail "disk without room: a temporary file was left: $(ls "$data")"
  '
else
  echo "program: no mount namespace here; the full-disk cases are left out"
fi

# Bad arguments: a message and exit code 2, the range in plain numbers.
refused() {
  local expected="$1"; shift
  set +e
  "$@" > /dev/null 2> "$work/err"
  local code=$?
  set -e
  [ "$code" = 2 ] || fail "$* gave exit code $code"
  grep -qF -- "$expected" "$work/err" || fail "$*: the message lacks \"$expected\": $(cat "$work/err")"
}
refused "0 is not a whole number in 1 ... 5184000" "$game" --headless --frames 0
refused "99999999999 is not a whole number in 1 ... 5184000" "$game" --headless --frames 99999999999
refused '"../Scenes/LobbyScene" is not a scene name' "$game" --headless --scene ../Scenes/LobbyScene
refused "--scene NoSuchScene: no such scene" "$game" --headless --scene NoSuchScene
refused "-1 is not a whole number in 0 ... 4294967295" "$game" --headless --seed -1
refused "cannot use the data folder" "$game" --headless --data-dir "$work/file-here/data" --frames 1 \
  < <(touch "$work/file-here")
refused "--screenshot $work/none/a.png: no such folder" "$game" --headless --screenshot "$work/none/a.png"
refused "The following argument was not expected: --out" "$render_sound" --out "$work/wav"
refused "$work/no-content is not a content folder" "$render_sound" "$work/no-content" "$work/wav"
echo "program: ok"
