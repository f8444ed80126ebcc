#!/bin/bash
# End-to-end: the road companion in the real window under Xvfb. xdotool clicks
# the main menu's map entry, companion_open and the keys of pillar 725 at the
# points amud-sim's `where` gives for them; the window then shows the answers,
# the same pixels as amud-sim's shot of the same state, for the same --today.
# Usage: companion_window_test.sh AMUD AMUD_SIM
set -euo pipefail
amud="$1"
sim="$2"
today=2025-08-14
test_name=companion_window_test
source "$(dirname "$0")/../lib/real_window.sh"

# Where each button stands, asked on the way to each step; the window is 480 × 800,
# so a stage point is a window point.
printf 'key back\ntick 17\nwhere button_108\ntap button_108\ntick 24\nwhere companion_open\ntap companion_open
where digit_7\nwhere digit_2\nwhere digit_5\n' | "$sim" --today "$today" >"$work/where.out"
point() { awk -v name="$1" '$1 == "at" && $2 == name { printf "%d %d", $3, $4 }' "$work/where.out"; }
for name in button_108 companion_open digit_7 digit_2 digit_5; do
  [ -n "$(point "$name")" ] || fail "amud-sim does not find $name: $(cat "$work/where.out")"
done
click() { read -r x y <<<"$(point "$1")"; xdotool mousemove --window "$wid" "$x" "$y" click 1; sleep 0.15; }

start_display
start_app "$amud" "$work/audio.raw" --today "$today"
xdotool key --window "$wid" XF86Back
# The main menu's entrance wires its buttons after 17 frames.
sleep 1.2
click button_108
sleep 1.2
click companion_open
click digit_7
click digit_2
click digit_5
# Off every key, so none is left hovered, and long enough for the map's clips
# under the overlay to settle.
xdotool mousemove --window "$wid" 240 300
sleep 1.5
kill -0 "$app_pid" 2>/dev/null || fail "the app closed"
import -window "$wid" "$work/window.png"

printf 'key back\ntick 17\ntap button_108\ntick 48\ntap companion_open\ntap digit_7\ntap digit_2\ntap digit_5
tick 48\nstate\nshot %s\n' "$work/sim.png" | "$sim" --today "$today" >"$work/sim.out"
grep -qx 'text companion_pillar 725' "$work/sim.out" || fail "amud-sim did not type pillar 725"
grep -q '^text companion_distance .*36/2' "$work/sim.out" || fail "amud-sim shows no distance for pillar 725"
grep -q '^text companion_times .*[0-9][0-9]:[0-9][0-9]' "$work/sim.out" || fail "amud-sim shows no prayer times"

differing="$(compare -metric AE -fuzz 3% "$work/window.png" "$work/sim.png" "$work/diff.png" 2>&1 || true)"
[ "$differing" -lt 200 ] 2>/dev/null || fail "window and amud-sim shot differ in $differing pixels"
echo "companion_window_test: ok (the window shows pillar 725's answers, within $differing pixels of amud-sim's shot)"
