#!/bin/bash
# Walks every page of the real app in a real window under Xvfb, at scale 1
# (480 × 800) and scale 2 (960 × 1600), with taps, swipes and Back as a user
# makes them, and prints from the app's frame log the worst and the median frame
# CPU per page and per kind of page, and of the animated frames alone (ticks
# painting the page the frame before showed), the peak memory of each walk and
# the wakeups of the still window once the walk is over. Taps land where
# `amud-sim where` says the button stands, scaled to the window. Three walks in
# one run show whether memory stays flat.
# Build with the default RelWithDebInfo (or Release) first.
# Usage: tools/bench/window_walk.sh [BUILD_DIR] [SCALES] [WALKS]
#        (default: build, "1 2", 1); FRAME_LOGS=DIR keeps the frame logs there.
set -euo pipefail
build="${1:-build}"
scales="${2:-1 2}"
walks="${3:-1}"
amud="$(realpath "$build/platform/amud")"
sim="$(realpath "$build/tools/amud-sim")"
test_name=window_walk
source "$(dirname "$0")/../../tests/lib/real_window.sh"

source "$(dirname "$0")/walk_steps.sh"

# The stage points of the walk's taps, in order, from the simulator walking the same steps.
walk_steps | awk '/^wait/ {print "tick", $2; next} /^tap/ {print "where", $2} {print}' > "$work/walk.sim"
"$sim" "$work/walk.sim" > "$work/walk.out"
grep -E '^(at|miss) ' "$work/walk.out" > "$work/points"
if grep -q '^miss ' "$work/points"; then fail "the walk taps a button that is not shown: $(grep -m1 '^miss ' "$work/points")"; fi

start_display_sized() {
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  [ -s "$work/display" ] || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$work/display")"
}

# The process's peak and current resident memory, in KiB, and what the current
# is made of: anonymous memory (the heap, rasters), pages of files (the
# executable with its embedded recordings and faces, the libraries) and shared
# memory (the window's framebuffer).
memory() {
  awk '/^VmHWM/ {hwm = $2} /^VmRSS/ {rss = $2} /^RssAnon/ {anon = $2} /^RssFile/ {file = $2} /^RssShmem/ {shm = $2}
       END {print hwm, rss, anon, file, shm}' "/proc/$app_pid/status"
}

# Voluntary and involuntary context switches of every thread: each wakeup of a
# sleeping thread is one.
switches() {
  local total=0 n
  for n in $(cat /proc/"$app_pid"/task/*/status | awk '/ctxt_switches/ {print $2}'); do total=$((total + n)); done
  echo "$total"
}

drive_walk() {
  local scale="$1" width="$2" height="$3" tap=0
  local step arg x y
  while read -r step arg; do
    case "$step" in
      wait) sleep "$(awk -v t="$arg" 'BEGIN {printf "%.2f", t / 24 + 0.3}')" ;;
      tap)
        tap=$((tap + 1))
        read -r _ _ x y < <(sed -n "${tap}p" "$work/points")
        xdotool mousemove --window "$wid" "$(awk -v v="$x" -v s="$scale" 'BEGIN {printf "%d", v * s}')" \
                                          "$(awk -v v="$y" -v s="$scale" 'BEGIN {printf "%d", v * s}')" click 1 ;;
      swipe)
        local from=$((width * 5 / 6)) to=$((width / 6))
        [ "$arg" = "-1" ] || { from=$((width / 6)); to=$((width * 5 / 6)); }
        local mid=$(((from + to) / 2)) row=$((height / 2))
        xdotool mousemove --window "$wid" "$from" "$row" mousedown 1 \
                mousemove --window "$wid" "$mid" "$((row + 4))" mousemove --window "$wid" "$to" "$((row + 10))" mouseup 1 ;;
      key) xdotool key --window "$wid" Escape ;;
    esac
    kill -0 "$app_pid" 2>/dev/null || fail "the app ended during the walk, after '$step $arg'"
  done < <(walk_steps)
  # Off the buttons, so nothing is left hovered.
  xdotool mousemove --window "$wid" 1 "$((height - 1))"
}

for scale in $scales; do
  width=$((480 * scale)) height=$((800 * scale))
  start_display_sized "$((width))x$((height))x24"
  log="$work/frames-$scale.log"
  start_app "$amud" /dev/null --frame-log "$log"
  xdotool windowmove "$wid" 0 0 windowsize "$wid" "$width" "$height"
  sleep 0.5
  # The frames so far are the window's first showing and its repaint at the new
  # size, all before any input: the log is read from the next one on.
  startup="$(wc -l < "$log")"
  for walk in $(seq "$walks"); do
    drive_walk "$scale" "$width" "$height"
    read -r peak rss anon file shm < <(memory)
    echo "scale $scale, walk $walk: peak resident $((peak / 1024)) MiB ($peak KiB," \
         "$(awk -v k="$peak" 'BEGIN {printf "%.1f", k * 1024 / 1e6}') MB), now $((rss / 1024)) MiB" \
         "(anonymous $((anon / 1024)), files $((file / 1024)), shared $((shm / 1024)))"
    # Later walks start from the main menu, as a user coming back would.
    [ "$walk" -lt "$walks" ] && { xdotool key --window "$wid" Escape; sleep 1; }
  done
  sleep 2
  before="$(switches)"
  sleep 5
  after="$(switches)"
  echo "scale $scale: the still window woke $(awk -v d=$((after - before)) 'BEGIN {printf "%.1f", d / 5}') times a second after the walk"
  if [ -n "${FRAME_LOGS:-}" ]; then mkdir -p "$FRAME_LOGS"; cp "$log" "$FRAME_LOGS/"; fi
  python3 - "$log" "$scale" "$startup" <<'PY'
import statistics, sys
kinds = [("intro", {1, 2}), ("menu", {4, 20}), ("audio", set(range(5, 19))), ("card", set(range(22, 72))),
         ("recitation", set(range(73, 80))), ("map", {81}), ("about", {83, 85})]
# An animated frame is one that ticks painted on the page the frame before showed:
# a clip playing, not a page's first showing nor the answer to a tap.
frames, animated, startup, before = {}, {}, [], None
for number, line in enumerate(open(sys.argv[1])):
    _, tick, _, page, _, cpu = line.split()
    now = (int(tick), int(page))
    if number < int(sys.argv[3]):
        startup.append(float(cpu))
        before = now
        continue
    frames.setdefault(int(page), []).append(float(cpu))
    if before and before[1] == now[1] and now[0] > before[0]:
        animated.setdefault(int(page), []).append(float(cpu))
    before = now
print(f"scale {sys.argv[2]}: first frame {startup[0]:.1f} ms CPU; {len(startup)} frames before the walk "
      f"(first showing, resize), worst of the later ones {max(startup[1:], default=0):.1f} ms; "
      f"{sum(len(v) for v in frames.values())} frames in the walk")
print("  page  frames  median ms  worst ms")
for page in sorted(frames):
    v = frames[page]
    print(f"  {page:4d}  {len(v):6d}  {statistics.median(v):9.3f}  {max(v):8.3f}")
print("  kind        frames  median ms  worst ms  pages")
for name, pages in kinds:
    v = [c for p in pages for c in frames.get(p, [])]
    if v:
        print(f"  {name:10s}  {len(v):6d}  {statistics.median(v):9.3f}  {max(v):8.3f}  {len([p for p in pages if p in frames])}")
print("  animated    frames  median ms  worst ms  over 2 ms  over 4 ms")
for name, pages in kinds:
    v = [c for p in pages for c in animated.get(p, [])]
    if v:
        print(f"  {name:10s}  {len(v):6d}  {statistics.median(v):9.3f}  {max(v):8.3f}  {sum(c > 2 for c in v):9d}"
              f"  {sum(c > 4 for c in v):9d}")
over = [(p, c) for p, v in frames.items() for c in v if c > 16.7]
print(f"  frames over 16.7 ms: {len(over)}" + (f" (pages {sorted(set(p for p, _ in over))})" if over else ""))
PY
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
done
