# SPDX-License-Identifier: MIT
"""What the three picture pages share: the parchment page under the guide's
title with its heading, item captions measured to their cells, section
headings, rules and the small shapes several pictures use."""
import math
import sys

from .common import GOLD, INK, PARCHMENT_EDGE, SEPIA, letter, line_width, n, parchment, write
from .guide_pages import GUIDE_LETTERBOX, guide_ground_body

PIC = (24, 96, 432, 692)   # the picture's parchment on the stage
CAPTION, NOTE = 20, 17     # an item's name, and the line that qualifies it


def caption(lines, cx, y, room):
    """An item's caption, centred under it: its name in ink ("\n" breaks a
    long name) and, as its last line after a "|", a sepia note that qualifies
    it. Refuses a line wider than its cell, so a longer word cannot run into
    the neighbouring item unnoticed."""
    name, _, note = lines.partition("|")
    styled = [(text, CAPTION, INK) for text in name.split("\n")] + ([(note, NOTE, SEPIA)] if note else [])
    parts = []
    for i, (text, size, fill) in enumerate(styled):
        if line_width(text, size) > room:
            sys.exit(f"make_guide_art.py: caption «{text}» is wider than its {room:.0f} units")
        parts.append(letter(text, size, fill, cx, y + i * 21))
    return "".join(parts)


def section_heading(text, cx, y, fill=INK):
    return letter(text, 24, fill, cx, y)


def rule(x1, x2, y):
    return f'<path d="M{n(x1)} {n(y)} H{n(x2)}" stroke="{SEPIA}" stroke-width="1" stroke-dasharray="4 5" opacity="0.6"/>'


def placed(drawing, cx, cy, scale=1):
    """A drawing made about the origin, set at (cx, cy)."""
    s = f" scale({scale})" if scale != 1 else ""
    return f'<g transform="translate({n(cx)} {n(cy)}){s}">{drawing}</g>'


def backdrop(cx, cy, r):
    return f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{r}" fill="{PARCHMENT_EDGE}" opacity="0.35"/>'


def picture_page(name, page, heading, drawing):
    x, y, w, h = PIC
    body = (guide_ground_body() + parchment(x, y, w, h)
            + letter(heading, 34, INK, x + w / 2, y + 52)
            + f'<path d="M{n(x + 60)} {n(y + 66)} H{n(x + w - 60)}" stroke="{SEPIA}" stroke-width="1" opacity="0.7"/>'
            + drawing)
    write(f"ground-{name}.svg", (0, 0, 480, 800), body, f' data-pages="{page}" data-letterbox="{GUIDE_LETTERBOX}"')


def sun(r, rays, fill=GOLD):
    """A sun of radius r with rays reaching to r + rays."""
    spokes = "".join(
        f'<path d="M{n((r + 3) * math.cos(a))} {n((r + 3) * math.sin(a))} L{n((r + rays) * math.cos(a))} {n((r + rays) * math.sin(a))}" '
        f'stroke="{fill}" stroke-width="2" stroke-linecap="round"/>'
        for a in (i * math.pi / 4 for i in range(8)))
    return f'<circle r="{r}" fill="{fill}" stroke="{INK}" stroke-width="1"/>{spokes}'
