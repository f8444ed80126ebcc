#!/bin/bash
# Prints the shipping figures: the Debian package's size, the size of the tree a
# stripped install puts in place, the time the proof sheet takes (the median of
# 5 runs of amud-proof, which is what `make proof` runs after the build) and the
# sheet's number of pages.
# Usage: tools/bench/shipping_figures.sh [BUILD_DIR]   (default: build; built already)
set -euo pipefail
build="$(cd "${1:-build}" && pwd)"
source "$(dirname "$0")/../../tests/lib/kept_manifest.sh"

(cd "$build" && cpack -G DEB -B "$work/deb" >/dev/null 2>&1)
deb="$(ls "$work"/deb/amud_*.deb)"
mib() { awk -v b="$1" 'BEGIN { printf "%.1f", b / 1048576 }'; }
printf 'package %s: %d bytes (%s MiB)\n' "$(basename "$deb")" "$(stat -c %s "$deb")" "$(mib "$(stat -c %s "$deb")")"

DESTDIR="$work/tree" cmake --install "$build" --prefix /usr --strip >/dev/null
bytes="$(find "$work/tree" -type f -printf '%s\n' | awk '{ s += $1 } END { print s }')"
files="$(find "$work/tree" -type f | wc -l)"
printf 'installed tree: %d files, %d bytes (%s MiB)\n' "$files" "$bytes" "$(mib "$bytes")"

python3 - "$build/tools/amud-proof" "$work/proof.pdf" <<'PY'
import subprocess, sys, time, statistics
runs = []
for _ in range(5):
    t = time.perf_counter()
    subprocess.run([sys.argv[1], sys.argv[2]], check=True)
    runs.append((time.perf_counter() - t) * 1000)
print(f"proof sheet: {statistics.median(runs):.0f} ms (median of 5 runs of amud-proof)")
PY
echo "proof sheet: $(pdfinfo "$work/proof.pdf" | sed -n 's/^Pages: *//p') pages, $(stat -c %s "$work/proof.pdf") bytes"
