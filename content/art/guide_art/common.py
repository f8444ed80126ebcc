# SPDX-License-Identifier: MIT
"""What every drawing of the guide shares: the palette, lettering from the
embedded faces, number formatting, writing the files, and a few shapes
(shadows, parchment, domes and minarets)."""
import functools
import pathlib
import subprocess
import sys

ART = pathlib.Path(__file__).resolve().parent.parent
LETTER = ART / "letter.py"
FACES = ART.parent / "faces"

# Where the drawings are written: the art folder, or another to compare.
_output = ART


def set_output(folder):
    global _output
    _output = pathlib.Path(folder)


# --- palette (content/art/README.md) -------------------------------------------
NIGHT, DUSK, MAROON = "#0f1a2e", "#2a1f3d", "#4a1020"
PARCHMENT, PARCHMENT_EDGE, INK, SEPIA = "#f2e4c2", "#d8c08e", "#1a1208", "#7a5a32"
TOPIC_RED, DEEP_RED, PALE_YELLOW = "#990000", "#660000", "#ffff99"
YELLOW, WHITE, GOLD, TURQUOISE = "#ffff66", "#ffffff", "#d9a520", "#2f8f9d"
STONE, ASPHALT, ROAD_LINE = "#c9b89a", "#3a3a40", "#e8e0cc"

PERSIAN_DIGITS = str.maketrans("0123456789", "۰۱۲۳۴۵۶۷۸۹")


def fa(n):
    return str(n).translate(PERSIAN_DIGITS)


@functools.lru_cache(maxsize=None)
def letter(text, size, fill, x, y, anchor="middle", face="Font_4"):
    """One lettering path, shaped from the embedded faces by letter.py."""
    out = subprocess.run(
        [sys.executable, str(LETTER), "--face", face, "--size", str(size), "--fill", fill,
         "--x", f"{x:.1f}", "--y", f"{y:.1f}", "--anchor", anchor, text],
        check=True, capture_output=True, text=True).stdout
    return out.strip()


def line_width(text, size, face="Font_4"):
    """The width of a line of lettering, shaped as letter.py shapes it."""
    if str(ART) not in sys.path:
        sys.path.insert(0, str(ART))
    import letter as lettering
    face_file = FACES / f"{face}.ttf"
    advance = sum(g["ax"] for piece, direction in lettering.runs_in_visual_order(text)
                  for g in lettering.shape(face_file, piece, direction))
    return advance * size / units_per_em(face_file)


@functools.lru_cache(maxsize=None)
def units_per_em(face_file):
    from fontTools.ttLib import TTFont
    return TTFont(face_file)["head"].unitsPerEm


def n(v):
    """A number as SVG wants it: short, without a trailing .0."""
    s = f"{v:.1f}"
    return s[:-2] if s.endswith(".0") else s


def write_text(name, text):
    (_output / name).write_text(text, encoding="utf-8")


def write(name, vb, body, root_extra=""):
    """Writes one drawing; vb is (x, y, width, height) in the object's local units."""
    x, y, w, h = vb
    write_text(name, f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                     f'width="{n(w)}" height="{n(h)}" viewBox="{n(x)} {n(y)} {n(w)} {n(h)}"{root_extra}>\n'
                     f'{body.strip()}\n</svg>\n')


def alias(name, target):
    write_text(f"{name}.alias", target + "\n")


def shadow_rect(x, y, w, h, r=10, opacity=0.3):
    return f'<rect x="{n(x + 2)}" y="{n(y + 3)}" width="{n(w)}" height="{n(h)}" rx="{r}" fill="#000" opacity="{opacity}"/>'


def parchment(x, y, w, h, ornaments=True):
    """A parchment sheet: shadow, face, a darker rim, an inner sepia rule and
    small rosettes in the corners."""
    parts = [shadow_rect(x, y, w, h, 10, 0.35),
             f'<rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}" rx="10" fill="{PARCHMENT}" stroke="{PARCHMENT_EDGE}" stroke-width="2"/>',
             f'<rect x="{n(x + 7)}" y="{n(y + 7)}" width="{n(w - 14)}" height="{n(h - 14)}" rx="6" fill="none" stroke="{SEPIA}" stroke-width="1" opacity="0.55"/>']
    if ornaments:
        for cx, cy in ((x + 7, y + 7), (x + w - 7, y + 7), (x + 7, y + h - 7), (x + w - 7, y + h - 7)):
            parts.append(f'<path d="M{n(cx - 5)} {n(cy)} L{n(cx)} {n(cy - 5)} L{n(cx + 5)} {n(cy)} L{n(cx)} {n(cy + 5)} Z" '
                         f'fill="{PARCHMENT}" stroke="{SEPIA}" stroke-width="1"/>')
    return "".join(parts)


def dome(cx, base, w, h, fill=GOLD):
    """A shrine's dome on its drum, standing on base."""
    drum = h * 0.35
    return (f'<rect x="{n(cx - w / 2)}" y="{n(base - drum)}" width="{n(w)}" height="{n(drum)}" fill="{TURQUOISE}"/>'
            f'<path d="M{n(cx - w / 2)} {n(base - drum)} Q{n(cx - w / 2)} {n(base - h)} {n(cx)} {n(base - h - 2)} '
            f'Q{n(cx + w / 2)} {n(base - h)} {n(cx + w / 2)} {n(base - drum)} Z" fill="{fill}"/>'
            f'<path d="M{n(cx)} {n(base - h - 2)} V{n(base - h - 7)}" stroke="{fill}" stroke-width="1.5" stroke-linecap="round"/>')


def minaret(x, base, h, fill=GOLD):
    return (f'<rect x="{n(x - 2.5)}" y="{n(base - h)}" width="5" height="{n(h)}" fill="{fill}"/>'
            f'<path d="M{n(x - 3.5)} {n(base - h)} L{n(x)} {n(base - h - 6)} L{n(x + 3.5)} {n(base - h)} Z" fill="{fill}"/>')
