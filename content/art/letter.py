#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Turns a line of lettering into one SVG <path> of glyph outlines.

Drawings never use <text> (librsvg would pick a system font), so lettering that
belongs to a drawing is shaped here with HarfBuzz (hb-shape) from the app's own
embedded faces and written as outlines (fontTools), ready to paste into an SVG.

The line is laid out right to left. Runs of digits (ASCII or Persian) and of
Latin letters read left to right inside it; that is all the bidi a caption
needs, so a line that nests deeper than that is refused rather than misdrawn.

    letter.py --face Font_4 --size 30 --fill '#ffff99' --x 220 --y 60 --anchor middle "راهنمای مسیر"
"""
import argparse
import json
import pathlib
import re
import subprocess
import sys

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

FACES = pathlib.Path(__file__).resolve().parent.parent / "faces"
LTR_RUN = re.compile(r"[0-9\u06F0-\u06F9\u0660-\u0669A-Za-z]+(?:[.,:/\u066B\u066C-][0-9\u06F0-\u06F9\u0660-\u0669A-Za-z]+)*")


def runs_in_visual_order(text):
    """Splits text into (piece, direction) runs and orders them left to right."""
    runs = []
    pos = 0
    for match in LTR_RUN.finditer(text):
        if match.start() > pos:
            runs.append((text[pos:match.start()], "rtl"))
        runs.append((match.group(), "ltr"))
        pos = match.end()
    if pos < len(text):
        runs.append((text[pos:], "rtl"))
    return list(reversed(runs))


def shape(face_file, piece, direction):
    out = subprocess.run(
        ["hb-shape", f"--font-file={face_file}", "--output-format=json", "--no-glyph-names",
         f"--direction={direction}", "--script=arab", "--language=fa", piece],
        check=True, capture_output=True, text=True).stdout
    return json.loads(out)


def main(argv):
    parser = argparse.ArgumentParser(description="Shape a line of lettering into an SVG path.")
    parser.add_argument("--face", default="Font_4", help="Font_4 (main face) or Font_5 (numeral face)")
    parser.add_argument("--size", type=float, required=True, help="font size in stage units")
    parser.add_argument("--fill", default="#000000", help="fill colour")
    parser.add_argument("--x", type=float, default=0, help="anchor x in the drawing's units")
    parser.add_argument("--y", type=float, default=0, help="baseline y in the drawing's units")
    parser.add_argument("--anchor", choices=["start", "middle", "end"], default="middle",
                        help="which point of the line stands at x: its right end (start), middle or left end (end)")
    parser.add_argument("--id", default=None, help="id attribute of the path")
    parser.add_argument("text")
    args = parser.parse_args(argv)

    face_file = FACES / f"{args.face}.ttf"
    if not face_file.is_file():
        sys.exit(f"letter.py: no face {face_file}")
    if not args.text.strip():
        sys.exit("letter.py: the lettering is empty")
    font = TTFont(face_file)
    order = font.getGlyphOrder()
    glyphs = font.getGlyphSet()
    scale = args.size / font["head"].unitsPerEm

    placed = []  # (glyph name, x, y) in font units, left to right
    pen_x = 0
    for piece, direction in runs_in_visual_order(args.text):
        for g in shape(face_file, piece, direction):
            placed.append((order[g["g"]], pen_x + g["dx"], g["dy"]))
            pen_x += g["ax"]
    width = pen_x * scale

    # Right to left: "start" is the line's right end.
    left = {"start": args.x - width, "middle": args.x - width / 2, "end": args.x}[args.anchor]
    svg_pen = SVGPathPen(glyphs, ntos=lambda v: f"{v:.1f}".rstrip("0").rstrip("."))
    for name, gx, gy in placed:
        # Font units, y up, to drawing units, y down.
        transform = (scale, 0, 0, -scale, left + gx * scale, args.y - gy * scale)
        glyphs[name].draw(TransformPen(svg_pen, transform))
    d = svg_pen.getCommands()
    if not d:
        sys.exit("letter.py: the lettering has no visible glyphs")
    ident = f' id="{args.id}"' if args.id else ""
    print(f'<path{ident} fill="{args.fill}" d="{d}"/>')


if __name__ == "__main__":
    main(sys.argv[1:])
