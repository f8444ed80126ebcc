#!/bin/bash
# Prints the guide's figures: the longest and the shortest tip in characters, and
# the time to enter a card page through amud-sim, layout and drawing included.
#
# Timing: amud-sim is driven line by line. Each card page is entered (the first
# from the topic menu's "n1" button, the others by swiping on) and drawn by a
# `shot`; a `tap` of no button after it (it prints "miss"), pushed out by the next
# (tiny) shot, marks the moment the drawing is done. "enter" is the time from the
# end of one such step to the end of the next: the move, setting up the page's
# pieces, laying out and rasterising the new card, compositing the screen and
# writing the PNG. "redraw" is the same step without the move, on the page just
# entered (cached rasters, the same PNG), so "enter − redraw" is what entering the
# card adds.
# Build with -DCMAKE_BUILD_TYPE=Release or RelWithDebInfo for figures worth quoting.
# Usage: tools/bench/guide_figures.sh [BUILD_DIR]   (default: build)
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-build}"
sim="$build/tools/amud-sim"
[ -x "$sim" ] || { echo "guide_figures: no $sim; build first" >&2; exit 1; }

python3 - "$here/content/text/tips.blocks" "$sim" <<'PY'
import re, statistics, subprocess, sys, tempfile, time, os

# --- the tips' lengths: every character as written, the right-to-left marks
# aside (they only keep a final mark at its sentence's end); list spaces count.
def unescape(s):
    s = s.replace('\\zwnj', '\u200c').replace('\\"', '"')
    s = re.sub(r'\\u\{([0-9A-Fa-f]+)\}', lambda m: chr(int(m.group(1), 16)), s)
    return s.replace('\\\\', '\\')

tips, current = {}, None
for line in open(sys.argv[1], encoding='utf-8'):
    m = re.match(r'block (\S+)\.tip\b', line)
    if m:
        current = m.group(1); tips[current] = ''; continue
    m = re.match(r'\s+run \S+(?: \S+=\S+)* "(.*)"\s*$', line)
    if m and current:
        tips[current] += unescape(m.group(1))
lengths = {name: len(text.replace('\u200f', '')) for name, text in tips.items()}
longest = max(lengths, key=lengths.get)
shortest = min(lengths, key=lengths.get)
print(f"tips: {len(lengths)}; longest {lengths[longest]} characters ({longest}), "
      f"shortest {lengths[shortest]} characters ({shortest})")

# --- entering each card page, through amud-sim
card_pages = list(range(22, 34)) + list(range(35, 43)) + list(range(44, 51)) + list(range(52, 72))
work = tempfile.mkdtemp()
sim = subprocess.Popen([sys.argv[2]], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)
marker = 0

def send(lines):
    sim.stdin.write(''.join(l + '\n' for l in lines)); sim.stdin.flush()

def step(events):
    """Runs the events, a full shot and a marker; returns when the shot is drawn."""
    global marker
    marker += 1
    send(events + [f'shot {work}/screen.png', f'tap mark{marker}', f'shot {work}/sync.png 0.05'])
    while True:
        out = sim.stdout.readline()
        if not out:
            raise SystemExit('amud-sim stopped')
        if out.strip() == f'miss mark{marker}':
            return

send(['key back', 'tick 16', 'tap button_107', 'tick 53'])
step([])
enter, redraw = {}, {}
t = time.perf_counter()
for target in range(22, 72):
    step(['tap m1' if target == 22 else 'swipe -1'])
    now = time.perf_counter()
    if target in card_pages:
        enter[target] = (now - t) * 1000
    step([])
    t2 = time.perf_counter()
    if target in card_pages:
        redraw[target] = (t2 - now) * 1000
    t = t2
sim.stdin.close(); sim.wait()
for f in os.listdir(work):
    os.remove(os.path.join(work, f))
os.rmdir(work)

def figures(values):
    v = list(values)
    return f"median {statistics.median(v):.1f} ms, worst {max(v):.1f} ms"
net = {p: enter[p] - redraw[p] for p in enter}
worst = max(net, key=net.get)
print(f"enter a card page (swipe, layout, drawing, PNG), {len(enter)} cards: {figures(enter.values())}")
print(f"redraw of the same page (cached, PNG): {figures(redraw.values())}")
print(f"what entering adds (enter − redraw): {figures(net.values())} (page {worst})")
PY
