#!/bin/bash
# The peak memory of amud-sim walking every page (the walk of window_walk.sh)
# with a shot of the screen after every step, at each scale: one walk, and three
# walks in one run to show whether memory stays flat. Peaks are from
# /usr/bin/time -v (the kernel's high-water mark of the resident set).
# Build with the default RelWithDebInfo (or Release) first.
# Usage: tools/bench/sim_walk.sh [BUILD_DIR] [SCALES]   (default: build, "1 2")
set -euo pipefail
build="${1:-build}"
scales="${2:-1 2}"
sim="$(realpath "$build/tools/amud-sim")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/walk_steps.sh"

# One walk as a simulator script: each wait ticks, and the screen it leads to is shot.
sim_walk() {
  walk_steps | awk -v shot="$work/shot.png" -v scale="$1" \
    '/^wait/ {print "tick", $2; print "shot", shot, scale; next} {print}'
}

for scale in $scales; do
  for walks in 1 3; do
    : > "$work/walk.sim"
    for walk in $(seq "$walks"); do
      # Later walks start from the main menu, as in the window's walk.
      [ "$walk" -gt 1 ] && printf 'key back\ntick 24\n' >> "$work/walk.sim"
      sim_walk "$scale" >> "$work/walk.sim"
    done
    /usr/bin/time -v -o "$work/time" "$sim" "$work/walk.sim" > "$work/out"
    shots="$(grep -c '^shot ' "$work/walk.sim")"
    peak="$(awk -F': ' '/Maximum resident set size/ {print $2}' "$work/time")"
    cpu="$(awk -F': ' '/User time/ {u = $2} /System time/ {s = $2} END {printf "%.1f", u + s}' "$work/time")"
    echo "scale $scale, $walks walk(s), $shots shots: peak resident $((peak / 1024)) MiB ($peak KiB, $(awk -v k="$peak" 'BEGIN {printf "%.1f", k * 1024 / 1e6}') MB), ${cpu} s CPU"
  done
done
