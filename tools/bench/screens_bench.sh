#!/bin/bash
# Prints the screen pieces' figures through amud-sim: the whole intro run to
# the main menu (tick 290, then state) and a 2,000-frame stretch of the
# recitation (page 73's timer turns page 74 on the way), each as wall time and
# peak memory from /usr/bin/time -v, with the median wall time of 11 runs,
# against a start-up-only baseline.
# Build with -DCMAKE_BUILD_TYPE=Release or RelWithDebInfo first.
# Usage: tools/bench/screens_bench.sh [BUILD_DIR]   (default: build)
set -euo pipefail
build="${1:-build}"
sim="$build/tools/amud-sim"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

printf 'state\n' > "$work/start.sim"
printf 'tick 290\nstate\n' > "$work/intro.sim"
printf 'key back\ntick 16\ntap button_113\ntick 2000\nstate\n' > "$work/recitation.sim"

measure() {
  local name="$1" script="$2" expect="$3"
  /usr/bin/time -v -o "$work/time" "$sim" "$script" > "$work/out"
  grep -qx "$expect" "$work/out" || { echo "$name: amud-sim did not print '$expect'" >&2; exit 1; }
  local wall peak
  wall="$(awk -F': ' '/Elapsed \(wall clock\)/ {print $2}' "$work/time")"
  peak="$(awk -F': ' '/Maximum resident set size/ {print $2}' "$work/time")"
  local median
  median="$(python3 - "$sim" "$script" <<'PY'
import statistics, subprocess, sys, time
runs = []
for _ in range(11):
    t = time.perf_counter()
    subprocess.run([sys.argv[1], sys.argv[2]], capture_output=True, check=True)
    runs.append((time.perf_counter() - t) * 1000)
print(f"{statistics.median(runs):.1f} ms median, {max(runs):.1f} ms worst")
PY
)"
  echo "$name: wall $wall (time -v), $median (11 runs); peak ${peak} KiB"
}

# The baseline: start-up and one state, so the runs below can be read as a difference.
measure "start-up only (state)" "$work/start.sim" "page 1"
measure "intro to main menu (tick 290, state)" "$work/intro.sim" "page 4"
measure "recitation, 2,000 frames from page 73" "$work/recitation.sim" "page 74"
