#!/bin/bash
# Prints the recordings' figures: each file's size, length and average bitrate,
# their total and the size of the app's module that embeds them; then the real
# mixer's seek latency and memory (amud-sound-figures). Usage: tools/bench/sound_figures.sh [BUILD_DIR]
set -euo pipefail
build="${1:-build}"
here="$(cd "$(dirname "$0")/../.." && pwd)"
total=0
for asset in Mysound Mysound1 Mysound3 Mysound5 Mysound6 Mysound7 Mysound8; do
  file="$here/content/sounds/$asset.opus"
  bytes="$(stat -c %s "$file")"
  total=$((total + bytes))
  info="$(opusinfo "$file")"
  length="$(sed -n 's/^[[:space:]]*Playback length: //p' <<<"$info")"
  bitrate="$(sed -n 's/^[[:space:]]*Average bitrate: \([0-9.]*\) kbit\/s.*/\1/p' <<<"$info")"
  channels="$(sed -n 's/^[[:space:]]*Channels: //p' <<<"$info")"
  printf '%-9s %9d bytes  %s  %s kbit/s  %s channel\n' "$asset" "$bytes" "$length" "$bitrate" "$channels"
done
printf 'recordings together: %d bytes (%s MB)\n' "$total" "$(awk -v b="$total" 'BEGIN { printf "%.1f", b / 1e6 }')"
printf "the app's module, which embeds them (%s): %d bytes\n" "$build/libexec/amud/amud-app.so" \
  "$(stat -c %s "$build/libexec/amud/amud-app.so")"
"$build/tools/amud-sound-figures" 2> >(grep -v '^CRITICAL' >&2)
