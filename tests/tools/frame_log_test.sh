#!/bin/bash
# amud-sim's frame log: one well-formed line per painted frame, the first frame
# first, one per tick that changes the screen and none for a tick that changes
# nothing, a shot as a frame of its own; the page and the tick count are the
# app's. A frame log that cannot be written, a missing value and a bad frame
# scale stop the run with exit 2.
# Usage: frame_log_test.sh AMUD_SIM
set -uo pipefail
sim="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "frame_log_test: $*" >&2; failures=$((failures + 1)); }

# The intro's first ticks each move it; Back shows the main menu, whose
# entrance and title reveal play out and then hold; then a still stretch and a shot.
printf 'tick 3\nkey back\ntick 400\nstate\n' > "$work/settle.sim"
"$sim" --frame-log "$work/settle.log" "$work/settle.sim" > "$work/settle.out" || fail "amud-sim failed"
grep -qx 'page 4' "$work/settle.out" || fail "the run did not reach the main menu"
{ cat "$work/settle.sim"; printf 'tick 100\nshot %s 2\n' "$work/shot.png"; } > "$work/still.sim"
"$sim" --frame-log="$work/still.log" --frame-scale 2 "$work/still.sim" > /dev/null || fail "amud-sim failed"

bad="$(grep -cvE '^frame [0-9]+ page [0-9]+ cpu [0-9]+\.[0-9]{3}$' "$work/still.log")"
[ "$bad" -eq 0 ] || fail "$bad lines of the log are not 'frame TICK page N cpu MS'"
head -n1 "$work/still.log" | grep -q '^frame 0 page 1 ' || fail "the log does not open with the first frame: $(head -n1 "$work/still.log")"
[ "$(sed -n 2,4p "$work/still.log" | awk '{print $2, $4}' | tr '\n' ' ')" = "1 1 2 1 3 1 " ] \
  || fail "the intro's first three ticks are not frames 1, 2, 3 of page 1: $(sed -n 2,4p "$work/still.log")"
# The key's work is counted in the next tick's frame, which shows the main menu.
sed -n 5p "$work/still.log" | grep -q '^frame 4 page 4 ' || fail "the tick after Back is not a main-menu frame: $(sed -n 5p "$work/still.log")"
settled="$(wc -l < "$work/settle.log")"
[ "$settled" -lt 300 ] || fail "$settled frames for 403 ticks: a held screen is still painted"
[ "$(wc -l < "$work/still.log")" -eq $((settled + 1)) ] || fail "100 still ticks and a shot did not add exactly the shot's frame"
tail -n1 "$work/still.log" | grep -q '^frame 503 page 4 ' || fail "the shot is not a frame at tick 503: $(tail -n1 "$work/still.log")"
[ -s "$work/shot.png" ] || fail "the shot was not written"

# Without the log nothing is painted for ticks and nothing is written.
"$sim" "$work/settle.sim" > "$work/plain.out" || fail "amud-sim without a log failed"
cmp -s "$work/settle.out" "$work/plain.out" || fail "the frame log changes amud-sim's output"

expect_refused() {
  local what="$1"; shift
  "$sim" "$@" < /dev/null > "$work/out" 2> "$work/err"
  local rc=$?
  [ "$rc" -eq 2 ] || fail "$what exits $rc, not 2"
  [ -s "$work/err" ] || fail "$what says nothing on standard error"
}
expect_refused "an unwritable frame log" --frame-log "$work/no/such/folder/log"
grep -q "frame log '$work/no/such/folder/log'" "$work/err" || fail "an unwritable frame log is not named"
expect_refused "--frame-log without a file" --frame-log
grep -q "option '--frame-log' requires an argument" "$work/err" || fail "a missing value is not named"
for scale in 0 9 two; do
  expect_refused "--frame-scale $scale" --frame-scale "$scale"
done

[ "$failures" -eq 0 ] || exit 1
echo "frame_log_test: ok"
