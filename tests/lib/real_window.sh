# Sourced by the end-to-end tests that drive the real app in a window under Xvfb
# (tests/e2e/*.sh), after they set $test_name. It makes $work, a temporary folder,
# and gives them fail, start_display, start_app and drag_left; at exit the app and
# Xvfb are stopped and $work is removed.
work="$(mktemp -d)"
cleanup() {
  [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "$test_name: $*" >&2; exit 1; }

# A display of our own, exported as DISPLAY; Xvfb writes the number it picked to fd 3.
start_display() {
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 600x900x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  [ -s "$work/display" ] || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$work/display")"
}

# Starts the app $1 (with any further arguments after $2) with SDL's disk audio
# driver writing what would reach the speaker to $2 and its standard error to
# $work/stderr.txt, waits for its window (setting app_pid and wid) and for the
# app to paint its first page (the window shows a plain frame before the app
# is loaded), and gives it a moment to draw its next frames.
start_app() {
  local app="$1" audio="$2"
  shift 2
  AMUD_REPORT_FIRST_FRAME=1 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$audio" "$app" "$@" 2>"$work/stderr.txt" &
  app_pid=$!
  wid=""
  for _ in $(seq 100); do
    wid="$(xdotool search --name 'Amud$' 2>/dev/null | head -n1 || true)"
    [ -n "$wid" ] && break
    sleep 0.1
  done
  [ -n "$wid" ] || fail "no window appeared"
  for _ in $(seq 100); do
    grep -q '^amud: first page painted' "$work/stderr.txt" 2>/dev/null && break
    sleep 0.05
  done
  grep -q '^amud: first page painted' "$work/stderr.txt" || fail "the app never painted its first page"
  sleep 0.3
}

# A drag from right to left across the stage, which the app takes as a swipe forward.
drag_left() {
  xdotool mousemove --window "$wid" 400 400 mousedown 1 \
          mousemove --window "$wid" 320 404 mousemove --window "$wid" 150 410 mouseup 1
}
