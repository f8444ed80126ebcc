#!/bin/bash
# End-to-end sound in the real window under Xvfb, driven by xdotool: the play
# button of a deep row (w14, 59 minutes into its part) and of a first eulogy
# row (y1, at 1 ms), each followed by its row's stop button. SDL's disk audio
# driver writes what would reach the speaker; each capture must be the row's
# recording from the row's offset as opusdec decodes it (amud-capture-match:
# cross-correlation, within 50 ms), and nothing may be written after a stop.
# The points clicked are the buttons' centres on the 480 × 800 stage, which
# the window shows at scale 1, as amud-sim's `where` finds them after the same
# moves, so the test follows the rows wherever the layout puts them.
# Usage: window_sound_test.sh AMUD AMUD_CAPTURE_MATCH SOUNDS_DIR AMUD_SIM
set -euo pipefail
amud="$1"
match="$2"
sounds="$3"
sim="$4"
test_name=window_sound_test
source "$(dirname "$0")/../lib/real_window.sh"
start_display
capture="$work/audio.raw"
start_app "$amud" "$capture"

click() { xdotool mousemove --window "$wid" "$1" "$2" click 1; }

# The stage point of a button after the moves in $1 (amud-sim events, one per
# line), as `X Y`.
point_of() {
  local moves="$1" name="$2" answer
  answer="$(printf '%s\nwhere %s\n' "$moves" "$name" | "$sim" | grep -E "^(at|miss) $name( |$)")" ||
    fail "amud-sim gave no answer for $name"
  case "$answer" in
    "at $name "*) echo "${answer#at "$name" }" ;;
    *) fail "amud-sim finds no shown $name after: $moves" ;;
  esac
}
to_w14=$'tick 320\nkey back\nswipe -1\nswipe -1\nswipe -1\nswipe -1\nswipe -1'
to_menu=$'tick 320\nkey back\nswipe -1\nswipe -1\nswipe -1\nswipe -1\nswipe -1\nkey back\ntick 30'
to_y1="$to_menu"$'\ntap button_105'
w14_point="$(point_of "$to_w14" w14)"
w14_stop_point="$(point_of "$to_w14" button_26)"
menu_point="$(point_of "$to_menu" button_105)"
y1_point="$(point_of "$to_y1" y1)"
y1_stop_point="$(point_of "$to_y1" button_89)"
read -r w14_x w14_y <<<"$w14_point"
read -r w14_stop_x w14_stop_y <<<"$w14_stop_point"
read -r menu_x menu_y <<<"$menu_point"
read -r y1_x y1_y <<<"$y1_point"
read -r y1_stop_x y1_stop_y <<<"$y1_stop_point"

# Plays a row by its buttons' centres, stops it, and checks the capture.
# The device opens with the play and closes with the stop, and the disk driver
# starts its file afresh on every open, so the file then holds just this row.
play_and_stop() {
  local name="$1" x="$2" y="$3" stop_x="$4" stop_y="$5" asset="$6" offset="$7"
  click "$x" "$y"
  sleep 1.5
  click "$stop_x" "$stop_y"
  sleep 0.3
  [ -s "$capture" ] || fail "$name: no sound was captured"
  local size
  size="$(stat -c %s "$capture")"
  sleep 0.5
  [ "$(stat -c %s "$capture")" -eq "$size" ] || fail "$name: sound went on after its stop button"
  local result
  result="$("$match" "$capture" 48000 2 "$sounds/$asset.opus" "$offset")" ||
    fail "$name: the capture is not $asset from $offset ms ($result)"
  echo "window_sound_test: $name $result"
}

# Back to the main menu, then five swipes forward: pages 5, 6, 7 (which
# creates Mysound1), 8 and 9. Row 2 of page 9 is w14.
xdotool key --window "$wid" XF86Back
sleep 1
for _ in 1 2 3 4 5; do drag_left; sleep 0.3; done
play_and_stop w14 "$w14_x" "$w14_y" "$w14_stop_x" "$w14_stop_y" Mysound1 3552000

# Back to the main menu (its entrance wires the buttons), its first entry
# opens the eulogies' first part on page 13, whose row 1 is y1.
xdotool key --window "$wid" XF86Back
sleep 1.2
click "$menu_x" "$menu_y"
sleep 0.5
play_and_stop y1 "$y1_x" "$y1_y" "$y1_stop_x" "$y1_stop_y" Mysound5 1

kill -0 "$app_pid" 2>/dev/null || fail "the app closed"
echo "window_sound_test: ok"
