#!/usr/bin/env bash
# The rooms as Tiled writes them: every tileset and room of a copy of the content is saved
# again through Tiled's command line (the rooms also there and back through Tiled's XML form),
# then the content checker passes on the copy and the tutorial plays through it room for room
# as it does on the original; so it does on a copy whose rooms are all in the XML form.
# Skipped (77) where Tiled is not installed.
set -euo pipefail
game="$1" checker="$2" content="$3"
command -v tiled > /dev/null || { echo "tiled_export: Tiled is not installed"; exit 77; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export XDG_CONFIG_HOME="$work/settings" XDG_RUNTIME_DIR="$work/settings" QT_QPA_PLATFORM=offscreen
mkdir -m 700 "$work/settings"

cp -r "$content" "$work/content"
cp -r "$content" "$work/xml"
through_tiled() {  # kind from to, in the folder of both
  (cd "$(dirname "$2")" && tiled "--export-$1" json "$(basename "$2")" "$(basename "$3")") > "$work/tiled.log" 2>&1 \
    || fail "Tiled cannot export $2: $(cat "$work/tiled.log")"
}
while IFS= read -r -d '' tileset; do through_tiled tileset "$tileset" "$tileset"; done \
  < <(find "$work/content" -name '*.tsj' -print0)
for room in "$work"/content/Prefabs/Stage/*.tmj; do
  through_tiled map "$room" "$room"
  xml="${room%.tmj}.tmx"
  (cd "$(dirname "$room")" && tiled --export-map tmx "$(basename "$room")" "$(basename "$xml")" \
     && tiled --export-map json "$(basename "$xml")" "$(basename "$room")") > "$work/tiled.log" 2>&1 \
    || fail "Tiled cannot take $room through its XML form: $(cat "$work/tiled.log")"
  rm "$xml"
done

for room in "$work"/xml/Prefabs/Stage/*.tmj; do
  (cd "$(dirname "$room")" && tiled --export-map tmx "$(basename "$room")" "$(basename "${room%.tmj}.tmx")") \
    > "$work/tiled.log" 2>&1 || fail "Tiled cannot save $room in its XML form: $(cat "$work/tiled.log")"
  rm "$room"
done

for copy in content xml; do
  "$checker" --content "$work/$copy" > "$work/check" || fail "the checker on the $copy rooms: $(cat "$work/check")"
done

play() {  # content folder, output
  "$game" --headless --autoplay --seed 1 --episode 0 --content "$1" --data-dir "$work/data-$(basename "$2")" \
    | sed 's/,"wallSeconds".*//' > "$2" || fail "the tutorial through $1: $(cat "$2")"
}
play "$content" "$work/original"
for copy in content xml; do
  play "$work/$copy" "$work/$copy.played"
  diff "$work/original" "$work/$copy.played" > /dev/null \
    || fail "the $copy rooms play otherwise: $(diff "$work/original" "$work/$copy.played")"
done
echo "tiled_export: ok"
