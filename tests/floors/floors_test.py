#!/usr/bin/env python3
# The floors hold: every product source compiles on its own folder's include root
# (never on the whole tree), and on a folder's root a header of the same or a lower
# floor is found while one of a higher floor, or of a neighbour on the same floor,
# is not.
#
# Usage: floors_test.py CXX SOURCE_DIR FLOOR_ROOTS COMPILE_COMMANDS FLOOR...
# where each FLOOR is one floor's folders, space-separated, from the ground up.
import json
import os
import shlex
import subprocess
import sys
import tempfile

cxx, source_dir, roots, compile_commands = sys.argv[1:5]
floors = [floor.split() for floor in sys.argv[5:]]
source_dir = os.path.realpath(source_dir)
floor_of = {folder: level for level, floor in enumerate(floors) for folder in floor}

# A header of each folder whose own includes are the standard library's or its floors'.
PROBES = {
    "base": "base/numbers.hpp",
    "text": "text/utf8.hpp",
    "command_line": "command_line/command_line.hpp",
    "content": "content/sound_assets.hpp",
    "almanac": "almanac/geo_point.hpp",
    "app": "app/geometry.hpp",
    "menus": "menus/main_menu.hpp",
    "audio": "audio/seek_table.hpp",
    "guide": "guide/map_layout.hpp",
    "intro": "intro/about_page.hpp",
    "pages": "pages/page_content.hpp",
    "render": "render/art_key.hpp",
    "platform": "platform/frame_clock.hpp",
    "tools": "tools/content_check/run.hpp",
}

failures = []


def fail(message):
    failures.append(message)
    print("floors_test: " + message, file=sys.stderr)


def sees(folder, other):
    return other == folder or floor_of[other] < floor_of[folder]


# The order itself: a table that put everything on one floor would pass the rest.
for low, high in [("base", "text"), ("text", "app"), ("app", "guide"), ("app", "audio"), ("guide", "pages"),
                  ("pages", "render"), ("render", "platform"), ("platform", "tools")]:
    if not floor_of[low] < floor_of[high]:
        fail(f"{low}/ must stand below {high}/")
for a, b in [("menus", "audio"), ("audio", "guide"), ("guide", "intro"), ("text", "command_line")]:
    if floor_of[a] != floor_of[b]:
        fail(f"{a}/ and {b}/ must stand side by side")
missing = set(PROBES) - set(floor_of)
if missing:
    fail("folders on no floor: " + ", ".join(sorted(missing)))

# Every product source is compiled on floor roots only, none above its own folder's.
with open(compile_commands) as f:
    entries = json.load(f)
checked = 0
for entry in entries:
    path = os.path.realpath(entry["file"])
    if not path.startswith(source_dir + os.sep):
        continue
    folder = os.path.relpath(path, source_dir).split(os.sep)[0]
    if folder not in floor_of:
        continue
    checked += 1
    words = shlex.split(entry["command"]) if "command" in entry else entry["arguments"]
    includes = []
    for i, word in enumerate(words):
        if word in ("-I", "-isystem") and i + 1 < len(words):
            includes.append(words[i + 1])
        elif word.startswith("-I"):
            includes.append(word[2:])
    own = os.path.join(roots, folder)
    if own not in includes:
        fail(f"{os.path.relpath(path, source_dir)} is not compiled on {folder}'s floor ({own})")
    for include in includes:
        real = os.path.realpath(include)
        if real == source_dir or (real.startswith(source_dir + os.sep) and not include.startswith(roots)):
            fail(f"{os.path.relpath(path, source_dir)} sees the source tree through -I{include}")
        if include.startswith(roots + os.sep):
            other = os.path.relpath(include, roots).split(os.sep)[0]
            if other in floor_of and not sees(folder, other):
                fail(f"{os.path.relpath(path, source_dir)} is compiled on {other}'s floor, above its own")
if checked == 0:
    fail(f"no product source found in {compile_commands}")

# On each folder's root, each folder's probe header is found exactly when it may be.
with tempfile.TemporaryDirectory() as scratch:
    for folder in PROBES:
        for other, header in PROBES.items():
            unit = os.path.join(scratch, f"{folder}_{other}.cpp")
            with open(unit, "w") as f:
                f.write(f'#include "{header}"\n')
            run = subprocess.run([cxx, "-std=c++20", "-E", "-I", os.path.join(roots, folder), unit, "-o", os.devnull],
                                 capture_output=True, text=True)
            if sees(folder, other) and run.returncode != 0:
                fail(f"{folder}/ cannot include {header}: {run.stderr.strip()}")
            if not sees(folder, other) and (run.returncode == 0 or f"{header}: No such file" not in run.stderr):
                fail(f"{folder}/ can include {header}, from a higher floor or a neighbour")

if failures:
    sys.exit(1)
print(f"floors_test: {checked} sources on their floors; {len(PROBES) ** 2} includes found or refused as the floors say")
