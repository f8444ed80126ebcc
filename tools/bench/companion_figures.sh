#!/bin/bash
# Prints the road companion's figures:
# - the time from a key tap to the answers painted, at scale 1 and 2: amud-sim's
#   frame log over 400 taps on the overlay's keys (four digits typed, then
#   deleted, each key a new number and so a new set of answers), each tap
#   followed by the tick that paints it; the log's cpu is the main thread's CPU
#   time from the tap until the frame was painted (working the answers out,
#   laying out and rasterising the changed blocks, compositing). Median and worst.
# - what ICU and libnova add: the Debian packages the app's package now depends
#   on for them (installed size, and whether another of the app's libraries needs
#   them already), and that the programs link them as shared libraries (so the
#   package itself grows only by the companion's own code and drawings).
# Usage: tools/bench/companion_figures.sh [BUILD_DIR]   (default: build; built already)
set -euo pipefail
build="$(cd "${1:-build}" && pwd)"
sim="$build/tools/amud-sim"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

{
  printf 'key back\ntick 17\ntap button_108\ntick 48\ntap companion_open\ntick\n'
  for round in $(seq 50); do
    for digit in $(( round % 10 )) $(( (round * 7) % 10 )) $(( (round * 3 + 1) % 10 )) $(( (round + 4) % 10 )); do
      printf 'tap digit_%d\ntick\n' "$digit"
    done
    printf 'tap digit_delete\ntick\n%.0s' 1 2 3 4
  done
} >"$work/keys.sim"
taps="$(grep -c '^tap digit_' "$work/keys.sim")"

for scale in 1 2; do
  "$sim" --today 2025-08-14 --frame-log "$work/frames-$scale.log" --frame-scale "$scale" "$work/keys.sim" >/dev/null
  # The frames after the overlay opened are the keys' frames.
  python3 - "$work/frames-$scale.log" "$scale" "$taps" <<'PY'
import statistics, sys
lines = [l.split() for l in open(sys.argv[1])]
opened = 17 + 48 + 1
ms = [float(l[5]) for l in lines if int(l[1]) > opened]
print(f"tap to answers painted, scale {sys.argv[2]}: median {statistics.median(ms):.2f} ms, "
      f"worst {max(ms):.2f} ms, over {len(ms)} taps ({sys.argv[3]} in the script)")
PY
done

kib() { dpkg-query -W -f='${Installed-Size}' "$1" 2>/dev/null || echo "?"; }
# What else of the app's own libraries already needs each one: such a library costs
# an install nothing new.
others="libxml2 librsvg2-2 libpango-1.0-0 libharfbuzz0b libcairo2 libsdl2-2.0-0 libsdl2-mixer-2.0-0 libfontconfig1"
for package in libicu72 libnova-0.16-0; do
  needed_by=""
  for other in $others; do
    apt-cache depends "$other" 2>/dev/null | grep -qE "Depends: $package\$" && needed_by="$needed_by $other"
  done
  printf 'dependency %s: %s KiB installed; already needed by:%s\n' "$package" "$(kib "$package")" "${needed_by:- nothing else}"
done
for program in libexec/amud/amud-app.so tools/amud-sim; do
  printf '%s links: %s\n' "$(basename "$program")" \
    "$(ldd "$build/$program" | awk '/libicu|libnova/ { print $1 }' | sort | tr '\n' ' ')"
done
