#!/usr/bin/env bash
# The sheets under content/Sheets produce today's tables exactly; a sheet edited by a designer
# changes exactly what it says, and the content checker passes on the result; a bad sheet
# writes nothing.
set -euo pipefail
import="$1"
check="$2"
content="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
tables="StageData.json CharacterData.json SkillData.json MonsterData.json"

# Today's sheets reproduce today's tables, byte for byte.
"$import" "$content/Sheets" --out "$work/out" > "$work/same.out" || fail "import: $(cat "$work/same.out")"
for table in $tables; do
  cmp -s "$content/Data/$table" "$work/out/$table" ||
    fail "content/Sheets do not give content/Data/$table: carry the table's change into its sheet under content/Sheets
(build/import_sheets content/Sheets --dry-run names the rows):
$(diff "$content/Data/$table" "$work/out/$table" | head -20)"
done
[ "$(grep -c ': unchanged$' "$work/same.out")" = 4 ] || fail "an unchanged import reports changes: $(cat "$work/same.out")"

# Sheets exported with "\r\n" line ends give the same tables.
cp -r "$content/Sheets" "$work/crlf"
sed -i 's/$/\r/' "$work/crlf"/*/*.tsv
"$import" "$work/crlf" --data "$content/Data" --out "$work/crlf-out" > "$work/crlf.out" || fail "import: $(cat "$work/crlf.out")"
diff -r "$work/out" "$work/crlf-out" > /dev/null || fail "sheets with \"\\r\\n\" line ends give other tables"

# A copy of the content whose room-group sheet adds room 2105 to the group "Cave" (ID 12).
cp -r "$content" "$work/content"
sheet="$work/content/Sheets/StageData/RoomGroupTable.tsv"
column=$(head -n 2 "$sheet" | tail -n 1 | tr '\t' '\n' | grep -nx 'Cave' | cut -d: -f1)
awk -F'\t' -v OFS='\t' -v c="$column" 'NR == 8 { $c = "2105" } { print }' "$sheet" > "$sheet.new" && mv "$sheet.new" "$sheet"
before=$(md5sum "$work/content/Data/StageData.json")
"$import" "$work/content/Sheets" --dry-run > "$work/dry.out" || fail "dry run: $(cat "$work/dry.out")"
[ "$(md5sum "$work/content/Data/StageData.json")" = "$before" ] || fail "--dry-run wrote the table"
grep -qx 'StageData.json: roomGroupDataList ID 12: changed roomList' "$work/dry.out" || fail "dry run: $(cat "$work/dry.out")"
"$import" "$work/content/Sheets" > "$work/edit.out" || fail "import: $(cat "$work/edit.out")"
[ "$(grep -vc ': unchanged$' "$work/edit.out")" = 1 ] || fail "more than the one change: $(cat "$work/edit.out")"
changed=$(diff "$content/Data/StageData.json" "$work/content/Data/StageData.json" | grep '^[<>]' || true)
expected='< {"groupName": "Cave", "ID": 12, "roomList": [2111, 2112, 2113, 2114, 2115]},
> {"groupName": "Cave", "ID": 12, "roomList": [2111, 2112, 2113, 2114, 2115, 2105]},'
[ "$(sed -E 's/^([<>]) +/\1 /' <<< "$changed")" = "$expected" ] || fail "the table changed otherwise: $changed"
"$check" --content "$work/content" > "$work/check.out" || fail "content check: $(tail -n 20 "$work/check.out")"

# Rows added and removed are named; a dry run writes nothing.
cp -r "$content/Sheets" "$work/rows"
printf '\t3001\tNew Room\tObstacle\tStage/Room_3001\n' >> "$work/rows/StageData/RoomTable.tsv"
sed -i '/^\t105\t/d' "$work/rows/StageData/StageTable.tsv"
"$import" "$work/rows" --data "$content/Data" --out "$work/rows-out" --dry-run > "$work/rows.out" ||
  fail "import: $(cat "$work/rows.out")"
[ ! -e "$work/rows-out" ] || fail "--dry-run wrote $(ls "$work/rows-out")"
[ "$(grep -v ': unchanged$' "$work/rows.out")" = 'StageData.json: stageDataList ID 105: removed
StageData.json: roomDataList ID 3001: added' ] || fail "added and removed rows: $(cat "$work/rows.out")"

# A short line or a number cell that is no number stops the import, names the sheet, the line
# and the column, and writes nothing.
for bad in 'RoomTable.tsv 4 s/\tStage\/Room_1002$//' 'StageTable.tsv 5 s/\t3$/\tthree/'; do
  read -r file line edit <<< "$bad"
  cp -r "$content/Sheets" "$work/bad"
  sed -i "${line}${edit}" "$work/bad/StageData/$file"
  cp -r "$content/Data" "$work/bad-data"
  set +e
  "$import" "$work/bad" --data "$work/bad-data" > "$work/bad.out"
  code=$?
  set -e
  [ "$code" = 1 ] || fail "$file: exit code $code"
  grep -q "bad/StageData/$file: line $line" "$work/bad.out" || fail "$file: $(cat "$work/bad.out")"
  grep -q 'nothing written' "$work/bad.out" || fail "$file: $(cat "$work/bad.out")"
  diff -r "$content/Data" "$work/bad-data" > /dev/null || fail "$file: a table was written"
  rm -rf "$work/bad" "$work/bad-data"
done
echo "import_sheets: ok"
