#!/bin/bash
# The time from launching the app to its window's first frame on screen, against
# the fastest bare SDL window (amud-bare-window: the same hints and software
# framebuffer, one fill, one present), both under one Xvfb, counted by the wall
# clock from just before the launch. Runs each RUNS times, alternating, and
# prints the fastest and the median of each and their ratio. amud's first frame
# is its launcher's plain frame; the time to its first page painted after it is
# printed too.
# Usage: tools/bench/first_showing.sh [BUILD_DIR] [RUNS]   (default: build, 15)
set -euo pipefail
build="${1:-build}"
runs="${2:-15}"
amud="$build/platform/amud"
bare="$build/tools/amud-bare-window"
test_name=first_showing
source "$(dirname "$0")/../../tests/lib/real_window.sh"
start_display

# One launch: prints the milliseconds from launch to the first present and, for
# amud, to its first page (the same figure again for the bare window).
launch() {
  local start
  start="$(date +%s%6N)"
  AMUD_REPORT_FIRST_FRAME=1 SDL_AUDIODRIVER=dummy "$1" 2>"$work/stderr" &
  app_pid=$!
  for _ in $(seq 300); do grep -qE "first (page painted|frame presented \(at)" "$work/stderr" 2>/dev/null && break; sleep 0.01; done
  local first page
  first="$(grep 'first frame presented' "$work/stderr" | grep -o 'at [0-9]* µs' | grep -o '[0-9]*')"
  page="$(grep -E 'first page painted|bare-window: first frame' "$work/stderr" | grep -o 'at [0-9]* µs' | grep -o '[0-9]*')"
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
  # Let the display server finish with the closed window before the next launch.
  sleep 0.2
  awk -v a="$((first - start))" -v b="$((page - start))" 'BEGIN { printf "%.1f %.1f\n", a / 1000, b / 1000 }'
}

for _ in $(seq "$runs"); do
  launch "$bare" >> "$work/bare"
  launch "$amud" >> "$work/amud"
done
python3 - "$work/bare" "$work/amud" <<'PY'
import statistics, sys
bare = [float(x.split()[0]) for x in open(sys.argv[1])]
amud = [float(x.split()[0]) for x in open(sys.argv[2])]
page = [float(x.split()[1]) for x in open(sys.argv[2])]
print(f"bare SDL window: fastest {min(bare):.1f} ms, median {statistics.median(bare):.1f} ms ({len(bare)} launches)")
print(f"amud:            fastest {min(amud):.1f} ms, median {statistics.median(amud):.1f} ms ({len(amud)} launches)")
print(f"amud's median against the fastest bare window: {statistics.median(amud) / min(bare):.2f} x; "
      f"fastest against fastest: {min(amud) / min(bare):.2f} x")
print(f"amud's first page:  fastest {min(page):.1f} ms, median {statistics.median(page):.1f} ms")
PY
