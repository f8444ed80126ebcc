#!/bin/bash
# End-to-end: the real app in a real window under Xvfb, driven by xdotool.
# Back, Menu and Search keys, a drag that swipes, a click on a play button;
# then the window's pixels must match amud-sim's shot of the same state, the
# Menu and Search trace lines must be on standard error once each, the frame
# log must hold the frames painted, and the sound captured by SDL's disk audio
# driver must not be silent.
# Usage: window_test.sh AMUD AMUD_SIM
set -euo pipefail
amud="$1"
sim="$2"
test_name=window_test
source "$(dirname "$0")/../lib/real_window.sh"
start_display
start_app "$amud" "$work/audio.raw" --frame-log "$work/frames.log"
title="$(xdotool getwindowname "$wid")"
[ "$title" = "عمود — Amud" ] || fail "the window is titled '$title', not 'عمود — Amud'"

# Drive it: Back to the main menu, the two trace keys, a drag to the left
# (a swipe to page 5), a click on the first row's play button, and the pointer
# moved off so no button is left hovered.
xdotool key --window "$wid" XF86Back
xdotool key --window "$wid" Menu
xdotool key --window "$wid" XF86Search
sleep 0.2
drag_left
sleep 0.2
xdotool mousemove --window "$wid" 440 178 click 1
sleep 0.2
xdotool mousemove --window "$wid" 240 790
# Long enough for the home button's 30-frame entrance to end, also on a slow
# machine; the shot below is taken at the same settled state.
sleep 2.5
kill -0 "$app_pid" 2>/dev/null || fail "the app closed (Back must never close it)"

import -window "$wid" "$work/window.png"
printf 'key back\nswipe -1\ntap q1\ntick 48\nshot %s\n' "$work/sim.png" | "$sim" >"$work/sim.out"
grep -qx 'enter 5' "$work/sim.out" || fail "amud-sim did not reach page 5"

differing="$(compare -metric AE -fuzz 3% "$work/window.png" "$work/sim.png" "$work/diff.png" 2>&1 || true)"
[ "$differing" -lt 200 ] 2>/dev/null || fail "window and amud-sim shot differ in $differing pixels"

[ "$(grep -cx 'Menu key is pressed.' "$work/stderr.txt")" -eq 1 ] || fail "Menu trace line missing or repeated"
[ "$(grep -cx 'Search key is pressed.' "$work/stderr.txt")" -eq 1 ] || fail "Search trace line missing or repeated"

# The frame log: well-formed lines, the first frame first, page 5's frames after the drag.
bad="$(grep -cvE '^frame [0-9]+ page [0-9]+ cpu [0-9]+\.[0-9]{3}$' "$work/frames.log" || true)"
[ "$bad" -eq 0 ] || fail "$bad lines of the frame log are not 'frame TICK page N cpu MS'"
head -n1 "$work/frames.log" | grep -q '^frame 0 page 1 ' || fail "the frame log does not open with the first frame"
grep -q ' page 5 ' "$work/frames.log" || fail "the frame log has no frame of page 5"

[ -s "$work/audio.raw" ] || fail "no sound was captured"
peak="$(python3 -c '
import sys, array
a = array.array("h"); a.frombytes(open(sys.argv[1], "rb").read()[: 48000 * 4 * 4 // 2 * 2])
print(max((abs(x) for x in a), default=0))' "$work/audio.raw")"
[ "$peak" -gt 1000 ] || fail "the captured sound is silent (peak $peak)"
echo "window_test: ok (window matches amud-sim within $differing pixels; sound peak $peak)"
