#!/usr/bin/env bash
# A run that ends in death, headless: the game's content with monsters that hit ten times as
# hard and a revive offered from the first stage on. Declining the revive ends the run at the
# result popup; taking it with an advert brings the hero back once, and the second death ends
# the run all the same.
set -euo pipefail
game="$1"
content="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cp -r "$content" "$work/content"
python3 - "$work/content" <<'PY'
import json, sys
root = sys.argv[1]
monsters = json.load(open(root + "/Data/MonsterData.json"))
for row in monsters.values():
    row["공격력"] *= 10
json.dump(monsters, open(root + "/Data/MonsterData.json", "w"), ensure_ascii=False)
settings = json.load(open(root + "/Data/GameData.json"))
settings["StartReviveNumber"] = 0
json.dump(settings, open(root + "/Data/GameData.json", "w"), ensure_ascii=False)
PY

for answer in no ad; do
  set +e
  "$game" --headless --autoplay --episode 1 --seed 1 --autoplay-revive "$answer" --content "$work/content" \
    --data-dir "$work/data-$answer" > "$work/out"
  code=$?
  set -e
  [ "$code" = 1 ] || fail "revive $answer: exit code $code: $(cat "$work/out")"
  summary=$(tail -n 1 "$work/out")
  revived=0; [ "$answer" = ad ] && revived=1
  grep -qE "\"result\":\"died\",.*\"revived\":$revived," <<< "$summary" || fail "revive $answer: $summary"
  [ "$(grep -c ' died after ' "$work/out")" = $((revived + 1)) ] || fail "revive $answer: $(cat "$work/out")"
done
echo "offers: ok"
