#!/bin/bash
# The three programs' options, as GNU tools answer them: --help on standard
# output and exit 0 (without a display, for the app too), --version naming the
# program and the project's version, and an unknown option or an extra operand
# named on standard error with the usage, exit 2 and nothing on standard output.
# Usage: command_line_test.sh VERSION AMUD AMUD_SIM AMUD_CONTENT_CHECK
set -uo pipefail
version="$1"
shift
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "command_line_test: $*" >&2; failures=$((failures + 1)); }

# run PROGRAM ARGS...: sets rc, and leaves the streams in $work/out and $work/err.
run() { env -u DISPLAY -u WAYLAND_DISPLAY "$@" </dev/null >"$work/out" 2>"$work/err"; rc=$?; }

for program in "$@"; do
  name="$(basename "$program")"

  run "$program" --help
  [ "$rc" -eq 0 ] || fail "$name --help exits $rc"
  head -n1 "$work/out" | grep -q "^Usage: $name \[OPTION\]\.\.\." || fail "$name --help does not open with its usage line"
  grep -q -- '--version  output version information and exit' "$work/out" || fail "$name --help does not list --version"
  [ -s "$work/err" ] && fail "$name --help writes to standard error"

  run "$program" --version
  [ "$rc" -eq 0 ] || fail "$name --version exits $rc"
  [ "$(head -n1 "$work/out")" = "$name (Amud) $version" ] || fail "$name --version says '$(head -n1 "$work/out")'"

  # An unknown option is refused before the program does anything else, also
  # when it follows an option that would have been accepted.
  for bad in --bogus -x "--help=yes" "--version -q"; do
    # shellcheck disable=SC2086
    run "$program" $bad
    [ "$rc" -eq 2 ] || fail "$name $bad exits $rc, not 2"
    [ -s "$work/out" ] && fail "$name $bad writes to standard output"
    grep -q "^$name: .*option '${bad##* }'" "$work/err" || fail "$name $bad does not name the option"
    grep -q "^Usage: $name " "$work/err" || fail "$name $bad does not print the usage on standard error"
  done
done

# Operands: the app takes none, the simulator one script; "--" ends the options.
amud="$1" sim="$2" check="$3"
run "$amud" page4
[ "$rc" -eq 2 ] && grep -q "extra operand 'page4'" "$work/err" || fail "amud takes an operand (exit $rc)"
run "$sim" a.sim b.sim
[ "$rc" -eq 2 ] && grep -q "extra operand 'b.sim'" "$work/err" || fail "amud-sim takes two scripts (exit $rc)"
run "$sim" -- --help
[ "$rc" -eq 2 ] && grep -q "cannot read script '--help'" "$work/err" || fail "amud-sim -- --help does not read a script named --help"
printf 'key back\n' >"$work/in"
env -u DISPLAY "$sim" - <"$work/in" >"$work/out" 2>"$work/err"
[ "$(cat "$work/out")" = "$(printf 'enter 1\nenter 4')" ] || fail "amud-sim - does not read standard input: $(cat "$work/out")"
# --today takes a real day, YYYY-MM-DD; anything else is a usage error, named,
# before the app or the simulator does anything.
for program in "$amud" "$sim"; do
  name="$(basename "$program")"
  grep -q -- '--today DATE' <("$program" --help) || fail "$name --help does not list --today"
  for bad in 2025-02-29 2025-13-01 2025-1-01 25-01-01 tomorrow ""; do
    run "$program" --today "$bad"
    [ "$rc" -eq 2 ] || fail "$name --today '$bad' exits $rc, not 2"
    grep -q "^$name: --today takes a real day written YYYY-MM-DD, got '$bad'" "$work/err" || fail "$name --today '$bad' does not say what is wrong"
    [ -s "$work/out" ] && fail "$name --today '$bad' writes to standard output"
  done
  run "$program" --today
  [ "$rc" -eq 2 ] && grep -q "option '--today' requires an argument" "$work/err" || fail "$name --today alone exits $rc"
done
printf 'key back\n' >"$work/in"
env -u DISPLAY "$sim" --today=2024-02-29 - <"$work/in" >"$work/out" 2>"$work/err"
[ "$(cat "$work/out")" = "$(printf 'enter 1\nenter 4')" ] || fail "amud-sim --today=2024-02-29 does not run: $(cat "$work/err")"

run "$check" -- -missing.blocks
[ "$rc" -eq 1 ] && grep -q -- "-missing.blocks: cannot be read" "$work/err" || fail "amud-content-check -- FILE does not take FILE as a file"

[ "$failures" -eq 0 ] || exit 1
echo "command_line_test: all cases pass"
