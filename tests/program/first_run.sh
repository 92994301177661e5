#!/usr/bin/env bash
# The program end to end, headless: the first run writes the defaults, a later run keeps the
# player's progress, an unreadable save is kept aside, a bad flag is refused.
set -euo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

first='{"SelectJobType":1001,"CharacterLevel":1,"Chapter":1,"BestEpisode":0,"BestStage":[0,0,0,0,0,0,0,0,0,0,0],"Gold":0,"Gem":0,"Energy":30,"PowerPoint":0,"GoldAdWatchCount":0,"TutorialReward":false,"BGMSound":true,"EffectSound":true,"VibrationSetting":true,"FirstConnection":false,"Stat":{},"EquippedSkills":[0,0,0,0],"LearnedSkillIDs":[],"PurchasedProducts":[],"Achieve":{"OpenJarsCount":0,"OpenTreasureCount":0,"GoldTotal":0,"KillSlimeCount":0,"kIllMushroomCount":0,"KillWolfCount":0,"KillOgreCount":0}}'

data="$work/data"
"$game" --headless --frames 60 --data-dir "$data" --log-file "$work/log" > "$work/out"
[ "$(cat "$data/SaveData.json")" = "$first" ] || fail "first-run file differs: $(cat "$data/SaveData.json")"
grep -qF "<color=white><size=12>세이브 경로 : $data/SaveData.json</size></color>" "$work/log" || fail "no save path line"

sed -i 's/"Gold":0/"Gold":123/' "$data/SaveData.json"
"$game" --headless --frames 60 --data-dir "$data" > /dev/null
grep -qF '"Gold":123' "$data/SaveData.json" || fail "gold was not kept"

printf 'not json \x01\x02' > "$data/SaveData.json"
"$game" --headless --frames 30 --data-dir "$data" --log-file "$work/log2" > /dev/null
kept=$(ls "$data" | grep -c '^SaveData.json.unreadable-') || true
[ "$kept" = 1 ] || fail "the unreadable file was not kept aside"
cmp -s <(printf 'not json \x01\x02') "$data"/SaveData.json.unreadable-* || fail "the kept bytes differ"
grep -qF '"Gold":123' "$data/SaveData.json" || fail "the backup was not used: $(cat "$data/SaveData.json")"

set +e
"$game" --no-such-flag > /dev/null 2>&1
code=$?
set -e
[ "$code" = 2 ] || fail "a bad flag gave exit code $code"
echo "program: ok"
