#!/usr/bin/python3
# SPDX-License-Identifier: OFL-1.1
"""Derives Font_5, the numeral face, from Scheherazade Bold (SIL OFL 1.1).

Every numeral in the app's texts is stored as an ASCII digit in a run of its own,
and it must draw as a Persian digit. This script keeps only the glyphs of space,
the Arabic comma U+060C and the Persian digits U+06F0..U+06F9, then points the ASCII
digits 0..9 at the Persian digit glyphs. The OFL reserves the names "Scheherazade"
and "SIL" for the original, so the result carries a family name of our own.

Usage: make_numeral_face.py [SOURCE.ttf] [OUTPUT.ttf]
(defaults: the Debian copy of Scheherazade Bold, and Font_5.ttf beside this script).
Run it with Debian's python3 (it needs python3-fonttools); the output is committed.
"""

import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY = "Amud Numerals"
STYLE = "Bold"
SPACE, ARABIC_COMMA = 0x20, 0x060C
PERSIAN_ZERO, ASCII_ZERO = 0x06F0, 0x30

DEFAULT_SOURCE = "/usr/share/fonts/truetype/scheherazade/Scheherazade-Bold.ttf"
DEFAULT_OUTPUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "Font_5.ttf")


def keep_only_needed_glyphs(font):
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.recalc_bounds = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[SPACE, ARABIC_COMMA] + [PERSIAN_ZERO + d for d in range(10)])
    subsetter.subset(font)


def map_ascii_digits_to_persian(font):
    for table in font["cmap"].tables:
        if not table.isUnicode():
            continue
        for digit in range(10):
            persian = table.cmap.get(PERSIAN_ZERO + digit)
            if persian is None:
                sys.exit(f"source face has no glyph for U+{PERSIAN_ZERO + digit:04X}")
            table.cmap[ASCII_ZERO + digit] = persian


def rename(font):
    name = font["name"]
    full = f"{FAMILY} {STYLE}"
    postscript = f"{FAMILY.replace(' ', '')}-{STYLE}"
    replacements = {
        1: FAMILY,
        2: STYLE,
        3: f"{postscript};derived from an SIL OFL 1.1 face",
        4: full,
        6: postscript,
        16: FAMILY,
        17: STYLE,
        21: FAMILY,
        22: STYLE,
    }
    # Drop every record that could carry the original's reserved name, then write ours.
    for record in list(name.names):
        if record.nameID in replacements or record.nameID in (18, 20, 25):
            name.removeNames(nameID=record.nameID)
    for name_id, value in replacements.items():
        if name_id in (21, 22):
            continue
        name.setName(value, name_id, 3, 1, 0x409)
        name.setName(value, name_id, 1, 0, 0)
    name.setName("This face is a modified version of a face by SIL International, "
                 "licensed under the SIL Open Font License 1.1.", 10, 3, 1, 0x409)
    if "CFF " in font:
        font["CFF "].cff.fontNames = [postscript]


def main():
    source = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_SOURCE
    output = sys.argv[2] if len(sys.argv) > 2 else DEFAULT_OUTPUT
    font = TTFont(source, recalcTimestamp=False)
    keep_only_needed_glyphs(font)
    map_ascii_digits_to_persian(font)
    rename(font)
    font.save(output)


if __name__ == "__main__":
    main()
