#!/usr/bin/env bash
# The kept recordings of the automatic player's runs (tests/replays, written by
# tools/record_episodes) replay to the final state they recorded.
set -euo pipefail
game="$1"
recordings="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
count=0
for recording in "$recordings"/episode*.rec; do
  [ -e "$recording" ] || fail "no recordings in $recordings (tools/record_episodes writes them)"
  count=$((count + 1))
  set +e
  out=$("$game" --replay "$recording" --data-dir "$work/$(basename "$recording")" 2>&1)
  code=$?
  set -e
  [ "$code" = 0 ] && grep -qF '"replay":"same"' <<< "$out" \
    || fail "$(basename "$recording"): $out (when the run changed on purpose, tools/record_episodes records it again)"
done
echo "replay_episodes: $count ok"
