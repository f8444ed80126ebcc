#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Draws the route guide's artwork: the route map with its road, pins,
callouts, chooser and slider; the guide pages' ground, the tip cards'
parchment and the topic titles' band; and the three picture pages.

Many of these drawings are one look at many sizes or places (47 cards, 29 pins,
27 callouts), so they are written by this script rather than by hand, from the
app's own tables: every box, place and page comes from
`amud-art-check --guide-tables`, so build first. Run it from anywhere; it
rewrites its files in this folder and nothing else:

    make build && content/art/make_guide_art.py

--art-check names another build's tool, --tables a saved dump; --out DIR
writes elsewhere, and --check draws into a scratch folder and fails, naming
them, if any drawing differs from the one in this folder. Lettering comes
from letter.py, so it is drawn from the app's own faces. The drawings are in
guide_art/, by what they draw.
"""
import argparse
import pathlib
import sys
import tempfile

from guide_art import common, guide_pages, map as route_map, pictures, tables

ROOT = common.ART.parent.parent
# Every drawing the script makes is drawn by one of these, in this order.
DRAWERS = (route_map, guide_pages, pictures)


def draw_all(t, folder):
    common.set_output(folder)
    for drawer in DRAWERS:
        drawer.draw(t)


def differences(drawn, committed):
    """The names of the files in drawn that differ from, or are missing in, committed."""
    return sorted(f.name for f in drawn.iterdir()
                  if not (committed / f.name).is_file() or (committed / f.name).read_bytes() != f.read_bytes())


def main(argv):
    parser = argparse.ArgumentParser(description="Draw the route guide's artwork from the app's tables.")
    parser.add_argument("--art-check", default=ROOT / "build" / "tools" / "amud-art-check",
                        help="the amud-art-check whose --guide-tables to draw from (default: build/tools/)")
    parser.add_argument("--tables", help="read the tables from this saved --guide-tables dump instead")
    parser.add_argument("--out", help="write the drawings into this folder instead of content/art")
    parser.add_argument("--check", action="store_true",
                        help="draw into a scratch folder and fail if any drawing differs from content/art's")
    args = parser.parse_args(argv)
    t = tables.load(art_check=args.art_check, tables_file=args.tables)
    if args.check:
        with tempfile.TemporaryDirectory() as scratch:
            draw_all(t, scratch)
            stale = differences(pathlib.Path(scratch), common.ART)
        for name in stale:
            print(f"make_guide_art.py: content/art/{name} is not what the tables draw", file=sys.stderr)
        if stale:
            print("make_guide_art.py: run content/art/make_guide_art.py and commit what it rewrites", file=sys.stderr)
        return 1 if stale else 0
    out = pathlib.Path(args.out) if args.out else common.ART
    out.mkdir(parents=True, exist_ok=True)
    draw_all(t, out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
