#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Writes the road companion's drawings: the map page's button `companion_open`,
the overlay `companion` (class RoadCompanion) with its close button, its twelve
keys and the qibla arrow.

They are written from this one description because the keys differ only in
their lettering; the lettering comes from letter.py. Run it again after
changing it:

    content/art/make_companion_art.py

The places are those of guide/companion_layout.hpp; keep the two together.
"""
import pathlib
import subprocess

ART = pathlib.Path(__file__).resolve().parent
HEAD = '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'

NIGHT, DUSK, MAROON = "#0f1a2e", "#2a1f3d", "#4a1020"
GOLD, YELLOW, WHITE, PARCHMENT = "#d9a520", "#ffff66", "#ffffff", "#f2e4c2"
STONE, ROAD_LINE, TURQUOISE, INK = "#c9b89a", "#e8e0cc", "#2f8f9d", "#1a1208"
PERSIAN_DIGITS = "۰۱۲۳۴۵۶۷۸۹"


def letter(text, size, x, y, fill, anchor="middle", face="Font_4"):
    return subprocess.run(
        ["/usr/bin/python3", str(ART / "letter.py"), "--face", face, "--size", str(size), "--fill", fill,
         "--x", str(x), "--y", str(y), "--anchor", anchor, text],
        check=True, capture_output=True, text=True).stdout.strip()


def key_states(width, height, face, radius=8):
    """The three states of a key of the map's buttons: maroon in a gold rim, with
    a shadow; lighter with a pale rim when hovered; darker, moved down 2 and
    without its shadow when pressed. face is the key's own drawing, placed as
    it stands up."""
    w, h = width - 2, height - 2
    up = (f'<g id="up"><rect x="3" y="4" width="{w}" height="{h}" rx="{radius}" fill="#000" opacity="0.3"/>'
          f'<rect x="1" y="1" width="{w}" height="{h}" rx="{radius}" fill="{MAROON}" stroke="{GOLD}" stroke-width="2"/>'
          f'{face}</g>')
    over = (f'<g id="over"><rect x="3" y="4" width="{w}" height="{h}" rx="{radius}" fill="#000" opacity="0.3"/>'
            f'<rect x="1" y="1" width="{w}" height="{h}" rx="{radius}" fill="#6a2033" stroke="#fff0b0" stroke-width="3"/>'
            f'{face}</g>')
    down = (f'<g id="down"><g transform="translate(0 2)"><rect x="1" y="1" width="{w}" height="{h}" rx="{radius}" '
            f'fill="#2e0a14" stroke="{GOLD}" stroke-width="2"/>{face}</g></g>')
    return "\n".join([HEAD.format(w=width + 2, h=height + 4), up, over, down, "</svg>\n"])


def pillar_icon(x, y, scale=1.0):
    """A small pillar of the road with its number plate."""
    return (f'<g transform="translate({x} {y}) scale({scale})">'
            f'<rect x="-5" y="-14" width="10" height="30" rx="2" fill="{STONE}" stroke="{INK}" stroke-width="1"/>'
            f'<rect x="-8" y="-8" width="16" height="9" rx="2" fill="{MAROON}" stroke="{GOLD}" stroke-width="1"/>'
            f'<rect x="-8" y="15" width="16" height="4" rx="1" fill="{STONE}"/></g>')


def open_button():
    width, height = 156, 56
    face = pillar_icon(132, 26) + letter("کجای راهم؟", 25, 66, 37, WHITE)
    return key_states(width, height, face, radius=10)


def close_button():
    size = 56
    cross = (f'<path d="M19 19 L37 37 M37 19 L19 37" fill="none" stroke="{PARCHMENT}" stroke-width="3.5" '
             f'stroke-linecap="round"/>')
    return key_states(size, size, cross, radius=28)


def digit_key(digit):
    return key_states(104, 56, letter(PERSIAN_DIGITS[digit], 42, 52, 43, YELLOW))


def delete_key():
    # A key pointing left, the way a line of Persian ends, with a cross in it.
    icon = (f'<path d="M124 16 H152 Q156 16 156 20 V36 Q156 40 152 40 H124 L112 28 Z" fill="none" '
            f'stroke="{PARCHMENT}" stroke-width="2.5" stroke-linejoin="round"/>'
            f'<path d="M131 22 L143 34 M143 22 L131 34" stroke="{PARCHMENT}" stroke-width="2.5" stroke-linecap="round"/>')
    return key_states(216, 56, icon + letter("پاک کردن", 24, 94, 37, YELLOW, anchor="start"))


def qibla_arrow():
    # Points up, the walker's way toward Karbala, until the app turns it; it turns
    # about the compass's centre (36, 36).
    return "\n".join([
        HEAD.format(w=72, h=72),
        f'<path d="M36 50 V22" stroke="{GOLD}" stroke-width="4" stroke-linecap="round"/>',
        f'<path d="M36 9 L44 22 H28 Z" fill="{GOLD}" stroke="{GOLD}" stroke-width="2" stroke-linejoin="round"/>',
        f'<rect x="31" y="8" width="10" height="10" fill="{INK}" stroke="{GOLD}" stroke-width="1" '
        f'transform="translate(0 -1)"/>',
        f'<circle cx="36" cy="36" r="4" fill="{GOLD}"/>',
        "</svg>\n",
    ])


def overlay():
    parts = [
        HEAD.format(w=480, h=800),
        f'<rect width="480" height="800" fill="{NIGHT}"/>',
        f'<rect y="0" width="480" height="72" fill="{MAROON}"/>',
        f'<rect y="70" width="480" height="2" fill="{GOLD}" opacity="0.8"/>',
        pillar_icon(40, 34, 1.3),
        letter("کجای راهم؟", 30, 400, 46, YELLOW, anchor="start"),
        # The compass: up is the walker's way; the qibla arrow turns in it.
        f'<circle cx="48" cy="116" r="33" fill="{DUSK}" stroke="{GOLD}" stroke-width="2"/>',
        f'<circle cx="48" cy="116" r="26" fill="none" stroke="{ROAD_LINE}" stroke-width="1" opacity="0.35"/>',
        f'<path d="M48 80 L53 88 H43 Z" fill="{ROAD_LINE}"/>',
        # The pillar's number plate.
        f'<rect x="332" y="83" width="136" height="70" rx="10" fill="#000" opacity="0.3"/>',
        f'<rect x="330" y="80" width="136" height="70" rx="10" fill="{MAROON}" stroke="{GOLD}" stroke-width="2"/>',
        # The answers' card, with a thin rule between the answers.
        f'<rect x="10" y="156" width="460" height="442" rx="10" fill="{DUSK}" stroke="{GOLD}" stroke-width="1" '
        f'opacity="0.9"/>',
    ]
    for y in (261, 370, 474):
        parts.append(f'<path d="M40 {y} H440" stroke="{ROAD_LINE}" stroke-width="1" opacity="0.25"/>')
    parts.append("</svg>\n")
    return "\n".join(parts)


def main():
    files = {
        "page.companion_open.svg": open_button(),
        "RoadCompanion.svg": overlay(),
        "RoadCompanion.companion_close.svg": close_button(),
        "RoadCompanion.digit_delete.svg": delete_key(),
        "RoadCompanion.qibla_arrow.svg": qibla_arrow(),
    }
    for digit in range(10):
        files[f"RoadCompanion.digit_{digit}.svg"] = digit_key(digit)
    for name, text in files.items():
        (ART / name).write_text(text)


if __name__ == "__main__":
    main()
