#!/bin/bash
# Prints the artwork's figures: amud-art-figures (CPU per animated frame during
# the intro and the main menu's entrance at scale 1 and 2, start to first frame,
# memory after walking every page once and twice) and the sizes of the app's
# module, which embeds the artwork, and of its launcher.
# Usage: tools/bench/art_figures.sh [BUILD_DIR]   (default: build)
set -euo pipefail
build="${1:-build}"
"$build/tools/amud-art-figures"
stripped="$(mktemp)"
trap 'rm -f "$stripped"' EXIT
stripped_kib() { strip -o "$stripped" "$1" && echo $(( $(stat -c %s "$stripped") / 1024 )); }
module="$build/libexec/amud/amud-app.so"
launcher="$build/platform/amud"
echo "amud's module: $(( $(stat -c %s "$module") / 1024 )) KiB, $(stripped_kib "$module") KiB stripped ($(ls -1 content/art/*.svg 2>/dev/null | wc -l) drawings embedded)"
echo "amud's launcher: $(( $(stat -c %s "$launcher") / 1024 )) KiB, $(stripped_kib "$launcher") KiB stripped"
