#!/usr/bin/env bash
# A run recorded in a window under Xvfb, at the window's own varying frame rate, with presses
# from the keyboard and the mouse (XTest, through xdotool), replays headless to the same hash;
# without its presses it goes apart. Skipped (77) where Xvfb or xdotool is missing.
set -euo pipefail
game="$1"
command -v xvfb-run > /dev/null && command -v xdotool > /dev/null || { echo "no xvfb-run or xdotool: skipped"; exit 77; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cat > "$work/play.sh" <<PLAY
#!/usr/bin/env bash
"$game" --room 1001 --record "$work/run.rec" --data-dir "$work/data" --frames 600 > "$work/out" 2>&1 &
game=\$!
for _ in \$(seq 100); do xdotool search --name Gatebound > /dev/null 2>&1 && break; sleep 0.1; done
window=\$(xdotool search --name Gatebound | head -n 1)
sleep 2
for _ in 1 2 3 4 5; do
  xdotool key --window "\$window" space; sleep 0.4
  xdotool key --window "\$window" x; sleep 0.3
done
wait "\$game"
PLAY
chmod +x "$work/play.sh"
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy timeout 120 xvfb-run -a -s "-screen 0 1280x1400x24" "$work/play.sh" \
  || fail "the windowed run: exit code $?: $(cat "$work/out")"
grep -q '"key":"Space"' "$work/run.rec" || fail "no key presses were recorded: $(head -c 2000 "$work/run.rec")"
grep -q '"us":' "$work/run.rec" || fail "no frame times were recorded"

replayed=$("$game" --replay "$work/run.rec") || fail "the replay: exit code $?: $replayed"
grep -qF '"replay":"same"' <<< "$replayed" || fail "the replay: $replayed"
grep -v '"key"' "$work/run.rec" > "$work/keyless.rec"
set +e
keyless=$("$game" --replay "$work/keyless.rec")
code=$?
set -e
[ "$code" = 1 ] || fail "the replay without the keys, exit code $code: $keyless"
echo "replay_window: ok"
