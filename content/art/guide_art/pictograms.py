# SPDX-License-Identifier: MIT
"""The map's four categories as pictograms, and the look of each category's
pins: the face, the ink on it and the pictogram, by selector class."""
from .common import GOLD, INK, MAROON, NIGHT, PARCHMENT, TOPIC_RED, TURQUOISE, WHITE, n

# Each is drawn in a 40 × 40 cell whose centre is the origin; callers place and
# scale it with a transform. Lines use the cell's own units (2 wide at scale 1).

def picto_tea(fg, bg):
    """Hospitality: a tea glass on its saucer, with steam."""
    return (f'<path d="M-9 -8 L9 -8 L6 10 L-6 10 Z" fill="{fg}" stroke="{bg}" stroke-width="1.5" stroke-linejoin="round"/>'
            f'<path d="M-6 -2 L6 -2 L4.5 8 L-4.5 8 Z" fill="{bg}" opacity="0.45"/>'
            f'<path d="M-14 13 L14 13" stroke="{fg}" stroke-width="3" stroke-linecap="round"/>'
            f'<path d="M-4 -12 Q-7 -15 -4 -18 M4 -12 Q1 -15 4 -18" fill="none" stroke="{fg}" stroke-width="2" stroke-linecap="round"/>')


def picto_barrier(fg, bg):
    """Crossroads and checkpoints: a barrier arm on its post."""
    stripes = "".join(f'<path d="M{x} -4 L{x + 5} -4 L{x + 2} 4 L{x - 3} 4 Z" fill="{TOPIC_RED}"/>' for x in (-6, 3, 12))
    return (f'<rect x="-15" y="-4" width="31" height="8" rx="2" fill="{fg}"/>{stripes}'
            f'<rect x="-15" y="-4" width="31" height="8" rx="2" fill="none" stroke="{bg}" stroke-width="1"/>'
            f'<rect x="-15" y="4" width="6" height="14" rx="1" fill="{fg}"/>'
            f'<circle cx="-12" cy="0" r="4" fill="{fg}" stroke="{bg}" stroke-width="1"/>')


def picto_clinic(fg, bg):
    """Medical centres: a plain plus sign in a rounded square."""
    return (f'<rect x="-15" y="-15" width="30" height="30" rx="7" fill="{fg}"/>'
            f'<path d="M-4 -10 H4 V-4 H10 V4 H4 V10 H-4 V4 H-10 V-4 H-4 Z" fill="{bg}"/>')


def picto_tent(fg, bg):
    """Stations and halls: a station's tent with its pennant."""
    return (f'<path d="M-17 14 L0 -8 L17 14 Z" fill="{fg}" stroke="{bg}" stroke-width="1.5" stroke-linejoin="round"/>'
            f'<path d="M-5 14 L0 3 L5 14 Z" fill="{bg}"/>'
            f'<path d="M0 -8 V-18" stroke="{fg}" stroke-width="2" stroke-linecap="round"/>'
            f'<path d="M0 -18 L9 -15 L0 -12 Z" fill="{fg}"/>')


# The look of each category, by its selector's class: the pin's face, the ink
# on it and its pictogram.
LOOKS = {
    "Symbol5copy7b_265": dict(face=GOLD, ink=INK, picto=picto_tea),
    "Symbol5copy11b_291": dict(face=WHITE, ink=INK, picto=picto_barrier),
    "Symbol5copy10_274": dict(face=TURQUOISE, ink=WHITE, picto=picto_clinic),
    "Symbol5b_248": dict(face=PARCHMENT, ink=MAROON, picto=picto_tent),
}


def look(selector):
    if selector not in LOOKS:
        raise SystemExit(f"make_guide_art.py: the map has a category {selector} that guide_art/pictograms.py gives no look")
    return LOOKS[selector]


def picto(selector, cx, cy, scale=1.0, on_dark=False):
    c = look(selector)
    fg, bg = c["ink"], c["face"]
    if on_dark:
        fg, bg = (c["face"], NIGHT) if c["face"] != WHITE else (WHITE, NIGHT)
    return f'<g transform="translate({n(cx)} {n(cy)}) scale({scale})">{c["picto"](fg, bg)}</g>'
