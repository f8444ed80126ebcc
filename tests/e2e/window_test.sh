#!/bin/bash
# End-to-end: the real app in a real window under Xvfb, driven by xdotool.
# Back, Menu and Search keys, a drag that swipes, a click on a play button;
# then the window's pixels must match amud-sim's shot of the same state, the
# Menu and Search trace lines must be on standard error once each, and the
# sound captured by SDL's disk audio driver must not be silent.
# Usage: window_test.sh AMUD AMUD_SIM
set -euo pipefail
amud="$1"
sim="$2"
work="$(mktemp -d)"
cleanup() {
  [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "window_test: $*" >&2; exit 1; }

# A display of our own; Xvfb writes the number it picked to fd 3.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 600x900x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"

SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.raw" "$amud" 2>"$work/stderr.txt" &
app_pid=$!
wid=""
for _ in $(seq 100); do
  wid="$(xdotool search --name 'Amud$' 2>/dev/null | head -n1 || true)"
  [ -n "$wid" ] && break
  sleep 0.1
done
[ -n "$wid" ] || fail "no window appeared"
title="$(xdotool getwindowname "$wid")"
[ "$title" = "عمود — Amud" ] || fail "the window is titled '$title', not 'عمود — Amud'"
sleep 0.3

# Drive it: Back to the main menu, the two trace keys, a drag to the left
# (a swipe to page 5), a click on the first row's play button, and the pointer
# moved off so no button is left hovered.
xdotool key --window "$wid" XF86Back
xdotool key --window "$wid" Menu
xdotool key --window "$wid" XF86Search
sleep 0.2
xdotool mousemove --window "$wid" 400 400 mousedown 1 \
        mousemove --window "$wid" 320 404 mousemove --window "$wid" 150 410 mouseup 1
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

[ -s "$work/audio.raw" ] || fail "no sound was captured"
peak="$(python3 -c '
import sys, array
a = array.array("h"); a.frombytes(open(sys.argv[1], "rb").read()[: 48000 * 4 * 4 // 2 * 2])
print(max((abs(x) for x in a), default=0))' "$work/audio.raw")"
[ "$peak" -gt 1000 ] || fail "the captured sound is silent (peak $peak)"
echo "window_test: ok (window matches amud-sim within $differing pixels; sound peak $peak)"
