#!/bin/bash
# Prints the artwork's figures: amud-art-figures (CPU per animated frame during
# the intro and the main menu's entrance at scale 1 and 2, start to first frame,
# memory after walking every page once and twice) and the executable's size.
# Usage: tools/bench/art_figures.sh [BUILD_DIR]   (default: build)
set -euo pipefail
build="${1:-build}"
"$build/tools/amud-art-figures"
amud="$build/platform/amud"
size="$(stat -c %s "$amud")"
stripped="$(mktemp)"
trap 'rm -f "$stripped"' EXIT
strip -o "$stripped" "$amud"
echo "amud executable: $((size / 1024)) KiB, $(( $(stat -c %s "$stripped") / 1024 )) KiB stripped ($(ls -1 content/art/*.svg 2>/dev/null | wc -l) drawings embedded)"
