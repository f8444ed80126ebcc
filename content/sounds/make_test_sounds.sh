#!/bin/sh
# Makes the seven stand-in recordings until the real ones are recorded: one
# Opus file per sound asset, each a little longer than the last position the
# app seeks to in it. The pitch rises steadily through each file, so a seek can
# be heard: a later track starts higher. Usage: make_test_sounds.sh OUTDIR
set -eu
out="$1"
mkdir -p "$out"

make_one() {
  name="$1"; seconds="$2"; low="$3"; high="$4"
  target="$out/$name.opus"
  [ -s "$target" ] && return 0
  sox -V1 -q -n -r 8000 -c 1 -b 16 -t wav - synth "$seconds" sine "$low:$high" tremolo 2 40 vol 0.4 \
    | opusenc --quiet --bitrate 6 --comp 0 --framesize 60 - "$target.tmp"
  mv "$target.tmp" "$target"
}

# name, length in seconds, pitch at start and end
make_one Mysound  3120 200 800 &
make_one Mysound1 3680 220 820 &
make_one Mysound3 3270 240 840 &
make_one Mysound5 3190 260 860 &
make_one Mysound6 3390 280 880 &
make_one Mysound7 2370 300 900 &
make_one Mysound8  500 320 920 &
wait
for n in Mysound Mysound1 Mysound3 Mysound5 Mysound6 Mysound7 Mysound8; do
  [ -s "$out/$n.opus" ] || { echo "make_test_sounds: $n.opus was not made" >&2; exit 1; }
done
