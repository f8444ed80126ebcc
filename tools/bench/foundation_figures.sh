#!/bin/bash
# Prints the foundation's figures: amud-sim's start-up and a 10,000-event run,
# and the real app's time to first frame, idle CPU and peak memory under Xvfb.
# Usage: tools/bench/foundation_figures.sh [BUILD_DIR]   (default: build)
set -euo pipefail
build="${1:-build}"
sim="$build/tools/amud-sim"
amud="$build/platform/amud"
work="$(mktemp -d)"
trap 'kill ${app_pid:-} ${xvfb_pid:-} 2>/dev/null || true; rm -rf "$work"' EXIT

now_ms() { python3 -c 'import time; print(time.monotonic() * 1000)'; }

# amud-sim from start to "enter 1": the median of 21 runs of an empty script.
python3 - "$sim" <<'PY'
import subprocess, sys, time, statistics
runs = []
for _ in range(21):
    t = time.perf_counter()
    out = subprocess.run([sys.argv[1]], input=b"", capture_output=True).stdout
    runs.append((time.perf_counter() - t) * 1000)
    assert out.startswith(b"enter 1")
print(f"amud-sim start to enter 1: median {statistics.median(runs):.1f} ms, worst {max(runs):.1f} ms (21 runs)")
PY

# A 10,000-event script: walks, taps and keys, repeated.
python3 - > "$work/events.sim" <<'PY'
block = ["key back", "swipe -1", "tap q3", "swipe -1", "tap q7", "tap button_9", "swipe -1",
         "tap w2", "swipe +1", "swipe +1", "swipe +1", "key menu", "tick 3", "state", "key search", "swipe 0"]
lines = []
while len(lines) < 10000:
    lines.extend(block)
print("\n".join(lines[:10000]))
PY
/usr/bin/time -f "%e %M" -o "$work/time" "$sim" "$work/events.sim" > /dev/null
read -r secs kib < "$work/time"
echo "amud-sim 10,000-event script: ${secs} s wall, peak ${kib} KiB"

# The real app under Xvfb.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 600x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"
AMUD_REPORT_FIRST_FRAME=1 SDL_AUDIODRIVER=dummy "$amud" 2>"$work/stderr" &
app_pid=$!
for _ in $(seq 100); do grep -q "first page painted" "$work/stderr" 2>/dev/null && break; sleep 0.05; done
grep -oE "first (frame presented|page painted) after .*" "$work/stderr" | sed 's/^/amud: /'
# Skip to the main menu, let its entrance and the title reveal settle, then idle.
wid="$(xdotool search --name 'Amud$' | head -n1)"
xdotool key --window "$wid" XF86Back
sleep 3
ticks_per_s="$(getconf CLK_TCK)"
cpu() { awk '{print $14 + $15}' "/proc/$app_pid/stat"; }
before="$(cpu)"
sleep 10
after="$(cpu)"
python3 -c "print(f'amud idle on the main menu for 10 s: {($after - $before) / $ticks_per_s * 1000:.0f} ms CPU ({($after - $before) / $ticks_per_s / 10 * 100:.2f}% of one core)')"
echo "amud peak memory: $(awk '/VmHWM/ {print $2, $3}' /proc/$app_pid/status)"


# The recitation: its page timer ticks 24 times a second and its recording
# plays, but nothing on screen moves once the home button's entrance is over.
# (130, 702) is the centre of the main menu's recitation entry, button_113, in
# a 480 × 800 window.
xdotool mousemove --window "$wid" 130 702 click 1
sleep 2
before="$(cpu)"
sleep 10
after="$(cpu)"
python3 -c "print(f'amud on a recitation page for 10 s (timer counting, sound playing): {($after - $before) / $ticks_per_s * 1000:.0f} ms CPU ({($after - $before) / $ticks_per_s / 10 * 100:.2f}% of one core)')"
