#!/bin/bash
# Prints how long the route map takes to open a panel through amud-sim, with
# the caption's layout and the drawing of the screen included: for every point
# button of the four categories, the time of "tap BUTTON" and a shot of the
# screen, less the median time of seven more shots of the same screen right
# after (so the writing of the picture is taken out). Each panel is first opened once
# in a fresh run (its drawing and caption are rasterised then) and then again
# (from the caches). Median and worst over the 27 panels, at scale 1 and 2;
# and the same for choosing each category, which makes its selector with
# every panel's caption laid out.
# Each figure is a difference of two timings, so about a millisecond either
# way is noise. Build with -DCMAKE_BUILD_TYPE=Release or RelWithDebInfo first.
# Usage: tools/bench/map_panel_figures.sh [BUILD_DIR]   (default: build)
set -euo pipefail
build="${1:-build}"
sim="$build/tools/amud-sim"
[ -x "$sim" ] || { echo "no $sim: build first" >&2; exit 1; }

python3 - "$sim" <<'PY'
import statistics
import subprocess
import sys
import tempfile
import time

sim = sys.argv[1]
categories = {
    "z1": ["button_5", "button_6", "button_7", "button_8"],
    "z12": ["c1", "c12", "c13", "c14", "c15", "c16", "c17"],
    "z13": ["button_9", "button_10", "button_11", "button_12", "button_13", "button_14", "button_15"],
    "z14": ["z9", "z8", "z7", "z6", "z5", "z4", "z3", "z2", "button_4"],
}


class Sim:
    def __init__(self):
        self.p = subprocess.Popen([sim, "-"], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)
        self.run("state")

    def run(self, *lines):
        """Sends the lines and a state, and waits for the state's page line."""
        start = time.perf_counter()
        for line in lines + ("state",):
            self.p.stdin.write(line + "\n")
        self.p.stdin.flush()
        while True:
            out = self.p.stdout.readline()
            if not out:
                raise SystemExit("amud-sim stopped")
            # The rest of a state's lines are left in the pipe; the next
            # call reads past them, as none of them starts with "page ".
            if out.startswith("page "):
                return (time.perf_counter() - start) * 1000, out

    def close(self):
        self.p.stdin.close()
        self.p.wait()


def measure(scale, shot):
    choose, cold, warm = [], [], []
    for chooser, buttons in categories.items():
        s = Sim()
        s.run("key back", "tick 16", "tap button_108", "tick 2", f"shot {shot} {scale}")
        with_tap, _ = s.run(f"tap {chooser}", f"shot {shot} {scale}")
        choose.append(with_tap - statistics.median(s.run(f"shot {shot} {scale}")[0] for _ in range(7)))
        for round_ in (cold, warm):
            for button in buttons:
                with_tap, page = s.run(f"tap {button}", f"shot {shot} {scale}")
                assert page.strip() == "page 81", page
                shot_only = statistics.median(s.run(f"shot {shot} {scale}")[0] for _ in range(7))
                round_.append(with_tap - shot_only)
        s.close()
    return choose, cold, warm


with tempfile.TemporaryDirectory() as work:
    shot = f"{work}/screen.png"
    for scale in (1, 2):
        choose, cold, warm = measure(scale, shot)
        print(f"choose a map category, scale {scale}: median {statistics.median(choose):.1f} ms, "
              f"worst {max(choose):.1f} ms (4 categories; the selector, its pins, panels and captions made)")
        print(f"open a map panel, scale {scale}, first time: median {statistics.median(cold):.1f} ms, "
              f"worst {max(cold):.1f} ms ({len(cold)} panels)")
        print(f"open a map panel, scale {scale}, again:      median {statistics.median(warm):.1f} ms, "
              f"worst {max(warm):.1f} ms")
PY
