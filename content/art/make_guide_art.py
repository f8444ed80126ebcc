#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Draws the route guide's artwork: the guide pages' grounds and picture pages,
the tip cards' parchment, the topic titles' band, and the route map with its
road, pins, callouts and slider.

Many of these drawings are one look at many sizes or places (47 cards, 29 pins,
27 callouts), so they are written by this script rather than by hand. Run it
from anywhere; it rewrites its files in this folder and nothing else:

    python3 content/art/make_guide_art.py

The map's road and the place of every pin follow the same rules as the code
that places the point buttons (guide/detail_selector.cpp, guide/map_layout.hpp):
change both together. Lettering comes from letter.py, so it is drawn from the
app's own faces.
"""
import functools
import math
import pathlib
import subprocess
import sys

ART = pathlib.Path(__file__).resolve().parent
LETTER = ART / "letter.py"

# --- palette (content/art/README.md) -------------------------------------------
NIGHT, DUSK, MAROON = "#0f1a2e", "#2a1f3d", "#4a1020"
PARCHMENT, PARCHMENT_EDGE, INK, SEPIA = "#f2e4c2", "#d8c08e", "#1a1208", "#7a5a32"
TOPIC_RED, DEEP_RED, PALE_YELLOW = "#990000", "#660000", "#ffff99"
YELLOW, WHITE, GOLD, TURQUOISE = "#ffff66", "#ffffff", "#d9a520", "#2f8f9d"
STONE, ASPHALT, ROAD_LINE = "#c9b89a", "#3a3a40", "#e8e0cc"

STAGE_W, STAGE_H = 480, 800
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


def n(v):
    """A number as SVG wants it: short, without a trailing .0."""
    s = f"{v:.1f}"
    return s[:-2] if s.endswith(".0") else s


def write(name, vb, body, root_extra=""):
    """Writes one drawing; vb is (x, y, width, height) in the object's local units."""
    x, y, w, h = vb
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{n(w)}" height="{n(h)}" viewBox="{n(x)} {n(y)} {n(w)} {n(h)}"{root_extra}>\n'
            f'{body.strip()}\n</svg>\n')
    (ART / name).write_text(text, encoding="utf-8")


def alias(name, target):
    (ART / f"{name}.alias").write_text(target + "\n", encoding="utf-8")


def shadow_rect(x, y, w, h, r=10, opacity=0.3):
    return f'<rect x="{n(x + 2)}" y="{n(y + 3)}" width="{n(w)}" height="{n(h)}" rx="{r}" fill="#000" opacity="{opacity}"/>'


# --- pictograms ------------------------------------------------------------------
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


# The map's four categories, by selector: the pin's face, its rim and its pictogram.
CATEGORIES = {
    "Symbol5copy7b_265": dict(face=GOLD, ink=INK, picto=picto_tea, caption="Symbol6b_239", row=0),
    "Symbol5copy11b_291": dict(face=WHITE, ink=INK, picto=picto_barrier, caption="Symbol7b_241", row=1),
    "Symbol5copy10_274": dict(face=TURQUOISE, ink=WHITE, picto=picto_clinic, caption="Symbol8b_243", row=2),
    "Symbol5b_248": dict(face=PARCHMENT, ink=MAROON, picto=picto_tent, caption="Symbol9b_245", row=3),
}


def picto(selector, cx, cy, scale=1.0, on_dark=False):
    c = CATEGORIES[selector]
    fg, bg = c["ink"], c["face"]
    if on_dark:
        fg, bg = (c["face"], NIGHT) if c["face"] != WHITE else (WHITE, NIGHT)
    return f'<g transform="translate({n(cx)} {n(cy)}) scale({scale})">{c["picto"](fg, bg)}</g>'


# --- the map's road and pins (mirrors guide/map_layout.hpp) ------------------------
ROAD = [(440, 584), (40, 584), (40, 464), (440, 464), (440, 344), (40, 344)]
FIRST_PILLAR, LAST_PILLAR = 1, 1452
PIN = 48
PIN_LIFT, PIN_ROW, PIN_SHIFT, PIN_GAP = 8, 52, 26, 4
PIN_AREA = (12, 288, STAGE_W - 24, 300)
UNLISTED_AT, UNLISTED_PITCH = (16, 232), 56
MAP_AT = (0, 72)            # fknaghsheh's place on the stage
PANEL_AT = (20, 608)        # every panel's place: the panel area inset by 8
PANEL_W, PANEL_H = 440, 172
INTERFK_AT = (12, 600)
INTERFK_W, INTERFK_H = 456, 188
CHOOSER_X, CHOOSER_Y, CHOOSER_W, CHOOSER_H, CHOOSER_PITCH = 480 - 12 - 284.4, 80, 284.4, 48, 52
# A category button's caption stands low in its box (the main face's tall ascent
# and its descenders) and the first one reaches the box's right end, so the drawn
# face sits this much below the hit area's top, reaches this much below its bottom
# (into the gap before the next button) and this much past its right end (towards
# the stage's margin): the lettering then stands clear inside the face's rim.
CHOOSER_FACE_TOP, CHOOSER_FACE_BELOW, CHOOSER_FACE_RIGHT = 6, 6, 4
SELECTOR_AT = (12, 288)


def cround(v):
    """std::round: halves away from zero."""
    return math.floor(v + 0.5) if v >= 0 else -math.floor(-v + 0.5)


def road_length():
    return sum(math.dist(ROAD[i - 1], ROAD[i]) for i in range(1, len(ROAD)))


def along_road(share):
    left = share * road_length()
    for i in range(1, len(ROAD)):
        a, b = ROAD[i - 1], ROAD[i]
        leg = math.dist(a, b)
        if left <= leg or i + 1 == len(ROAD):
            t = min(left / leg, 1.0) if leg > 0 else 0
            return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
        left -= leg
    return ROAD[0]


def spot(pillar):
    return along_road((pillar - FIRST_PILLAR) / (LAST_PILLAR - FIRST_PILLAR))


def meets(a, b, gap):
    return a[0] < b[0] + b[2] + gap and b[0] < a[0] + a[2] + gap and a[1] < b[1] + b[3] + gap and b[1] < a[1] + a[3] + gap


def inside(r, outer):
    return r[0] >= outer[0] and r[1] >= outer[1] and r[0] + r[2] <= outer[0] + outer[2] and r[1] + r[3] <= outer[1] + outer[3]


def pin_corner(s, taken):
    for step in range(9):
        shift = PIN_SHIFT * ((step + 1) // 2) * (-1 if step % 2 else 1)
        for row in range(2):
            head = (cround(s[0] + shift - PIN / 2), cround(s[1] - PIN_LIFT - row * PIN_ROW - PIN), PIN, PIN)
            if not inside(head, PIN_AREA):
                continue
            if all(not meets(head, o, PIN_GAP) for o in taken):
                return head[:2]
    return (cround(s[0] - PIN / 2), cround(s[1] - PIN_LIFT - PIN))


# The selectors as the map's tables have them: buttons in their order with the
# panel each shows, and the pillar of each listed point by panel.
SELECTORS = {
    "Symbol5copy7b_265": ([("button_5", "as1"), ("button_6", "as2"), ("button_7", "as3"), ("button_8", "as4")],
                          {"as1": 202, "as2": 500}),
    "Symbol5copy11b_291": ([("c1", "ad7"), ("c12", "ad6"), ("c13", "ad5"), ("c14", "ad4"), ("c15", "ad3"),
                            ("c16", "ad2"), ("c17", "ad1")],
                           {"ad1": 1292, "ad2": 1185, "ad3": 960, "ad6": 70, "ad7": 1}),
    "Symbol5copy10_274": ([("button_9", "sd1"), ("button_10", "sd2"), ("button_11", "sd3"), ("button_12", "sd4"),
                           ("button_13", "sd5"), ("button_14", "sd6"), ("button_15", "sd7")],
                          {"sd1": 879, "sd2": 621, "sd3": 576, "sd4": 414, "sd5": 287, "sd6": 172, "sd7": 90}),
    "Symbol5b_248": ([("z9", "sn"), ("z8", "sn1"), ("z7", "sn2"), ("z6", "sn3"), ("z5", "sn4"), ("z4", "sn5"),
                      ("z3", "sn6"), ("z2", "sn7"), ("button_4", "sn8")],
                     {"sn": 70, "sn1": 186, "sn2": 216, "sn3": 228, "sn4": 286, "sn8": 1041}),
}

CAPTION_CLASSES = ["Symbol23b_298", "Symbol24b_299", "Symbol25b_300", "Symbol28b_303", "Symbol29b_304",
                   "Symbol30_280", "Symbol31_281", "Symbol32_282", "Symbol33_283", "Symbol34_284", "Symbol35_285",
                   "Symbol36_286", "Symbol46b_252", "Symbol47b_253", "Symbol48b_254", "Symbol49b_255",
                   "Symbol50b_256", "Symbol54b_260", "Symbol41b_269", "Symbol42b_270"]

# What the panels with no listed point say: the kind of place, and one line
# about it (every fact from the guide's reference notes).
UNLISTED_TEXT = {
    "as3": ("ایستگاه پذیرایی", "چای، آب و غذا در سراسر راه رایگان است"),
    "as4": ("ایستگاه استراحت", "پتو و بالش در ایستگاه‌ها فراهم است"),
    "ad4": ("تقاطع راه", "در تقاطع‌ها از مسیر خودروها دور بمانید"),
    "ad5": ("ایست‌های بازرسی", "نزدیک کربلا بیشترند؛ گذرنامه همراهتان باشد"),
    "sn5": ("موکب", "غذا، چای و جای استراحت برای زائران"),
    "sn6": ("حسینیه", "محل گردهمایی و پذیرایی زائران"),
    "sn7": ("موکب‌ها در سراسر مسیر", "جای استراحت زنان و مردان جداست"),
}


def pin_places(selector):
    """{button: (corner, spot or None, panel)} in the code's order of placing."""
    buttons, pillars = SELECTORS[selector]
    places = {}
    unlisted = 0
    listed = []
    for button, panel in buttons:
        if panel in pillars:
            listed.append((pillars[panel], button, panel))
        else:
            places[button] = ((UNLISTED_AT[0] + unlisted * UNLISTED_PITCH, UNLISTED_AT[1]), None, panel)
            unlisted += 1
    taken = []
    for pillar, button, panel in sorted(listed):
        s = spot(pillar)
        corner = pin_corner(s, taken)
        taken.append((corner[0], corner[1], PIN, PIN))
        places[button] = (corner, s, panel)
    return places


# --- the map -----------------------------------------------------------------------

def road_path_d(points, dx=0, dy=0):
    return "M" + " L".join(f"{n(x + dx)} {n(y + dy)}" for x, y in points)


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


def draw_map():
    ox, oy = MAP_AT
    body = []
    body.append(f'<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
                f'<stop offset="0" stop-color="{NIGHT}"/><stop offset="0.55" stop-color="{DUSK}"/>'
                f'<stop offset="1" stop-color="#241a2e"/></linearGradient></defs>')
    body.append(f'<rect x="0" y="0" width="480" height="728" fill="url(#sky)"/>')
    # Faint dunes between the legs, so the serpentine reads as one road over open ground.
    for y in (404, 524):
        body.append(f'<path d="M0 {y - oy + 22} Q120 {y - oy - 4} 240 {y - oy + 14} T480 {y - oy + 8} V{y - oy + 40} H0 Z" '
                    f'fill="#34263f" opacity="0.6"/>')
    local = [(x - ox, y - oy) for x, y in ROAD]
    d = road_path_d(local)
    body.append(f'<path d="{d}" fill="none" stroke="#000" stroke-opacity="0.3" stroke-width="16" '
                f'stroke-linejoin="round" stroke-linecap="round" transform="translate(2 3)"/>')
    body.append(f'<path d="{d}" fill="none" stroke="{ASPHALT}" stroke-width="14" stroke-linejoin="round" stroke-linecap="round"/>')
    body.append(f'<path d="{d}" fill="none" stroke="{ROAD_LINE}" stroke-width="1" stroke-dasharray="6 6" '
                f'stroke-linejoin="round" opacity="0.8"/>')
    # Pillar marks every 100 along the road, plates with the number every 200.
    marks = []
    plates = []
    for p in [1] + list(range(100, LAST_PILLAR + 1, 100)) + [LAST_PILLAR]:
        x, y = spot(p)
        x, y = x - ox, y - oy
        vertical = x in (40 - ox, 440 - ox) and abs(y - (584 - oy)) > 0.5 and abs(y - (464 - oy)) > 0.5 \
            and abs(y - (344 - oy)) > 0.5
        if vertical:
            marks.append(f'<path d="M{n(x - 9)} {n(y)} H{n(x + 9)}" stroke="{STONE}" stroke-width="2" stroke-linecap="round"/>')
        else:
            marks.append(f'<path d="M{n(x)} {n(y - 9)} V{n(y + 9)}" stroke="{STONE}" stroke-width="2" stroke-linecap="round"/>')
        if p % 200 == 0 or p in (1, LAST_PILLAR):
            label = fa(p)
            w = 8 + 6.2 * len(label)
            plates.append(f'<rect x="{n(x - w / 2)}" y="{n(y - 7)}" width="{n(w)}" height="14" rx="3" fill="{PARCHMENT}" '
                          f'stroke="{GOLD}" stroke-width="1"/>')
            plates.append(letter(label, 12, INK, x, y + 4.2))
    body += marks + plates
    # The start city at pillar 1 (bottom right) and the destination at 1452 (top left).
    sx, sy = 440 - ox, 584 - oy
    body.append(f'<g>{dome(sx + 24, sy - 10, 16, 14)}{minaret(sx + 12, sy - 10, 16)}'
                f'<rect x="{n(sx + 8)}" y="{n(sy - 10)}" width="30" height="4" fill="{STONE}"/></g>')
    body.append(letter("نجف", 15, WHITE, sx + 23, sy + 12))
    kx, ky = 40 - ox, 344 - oy
    body.append(f'<g>{dome(kx - 16, ky - 16, 16, 14)}{minaret(kx - 4, ky - 16, 16)}{minaret(kx - 28, ky - 16, 16)}'
                f'<rect x="{n(kx - 32)}" y="{n(ky - 16)}" width="32" height="4" fill="{STONE}"/></g>')
    body.append(letter("کربلا", 18, WHITE, kx - 16, ky + 22))
    write("page.fknaghsheh.svg", (0, 0, 480, 728), "\n".join(body))


def draw_map_ground():
    body = [f'<rect width="480" height="800" fill="{NIGHT}"/>',
            f'<rect y="0" width="480" height="72" fill="{MAROON}"/>',
            f'<rect y="70" width="480" height="2" fill="{GOLD}" opacity="0.8"/>',
            letter("نقشهٔ مسیر پیاده‌روی", 30, YELLOW, 462, 36, anchor="start"),
            letter("از نجف تا کربلا، ۱۴۵۲ عمود", 20, WHITE, 462, 60, anchor="start")]
    write("ground-map.svg", (0, 0, 480, 800), "\n".join(body), ' data-pages="81" data-letterbox="#0f1a2e"')


def pin_svg(selector, corner, s):
    """A point button: its head over the hit area, its needle down to the road."""
    c = CATEGORIES[selector]
    x0, y0 = corner
    head_cx, head_cy, r = 24, 22, 19
    tip = (s[0] - x0, s[1] - y0)
    minx = min(0, tip[0] - 6)
    maxx = max(PIN + 3, tip[0] + 6)
    maxy = max(PIN + 3, tip[1] + 5)
    vb = (minx, -2, maxx - minx, maxy + 2)

    def face(dy, fill, rim, rim_w, lighten):
        parts = [f'<path d="M{n(head_cx - 7)} {n(head_cy + r - 4 + dy)} L{n(tip[0])} {n(tip[1])} '
                 f'L{n(head_cx + 7)} {n(head_cy + r - 4 + dy)} Z" fill="{GOLD}" stroke="{INK}" stroke-width="1" stroke-linejoin="round"/>',
                 f'<circle cx="{head_cx}" cy="{n(head_cy + dy)}" r="{r}" fill="{fill}" stroke="{rim}" stroke-width="{rim_w}"/>']
        if lighten:
            parts.append(f'<circle cx="{head_cx}" cy="{n(head_cy + dy)}" r="{r}" fill="#fff" opacity="0.25"/>')
        parts.append(f'<g transform="translate(0 {dy})">'
                     f'{picto(selector, head_cx, head_cy, 0.78)}</g>')
        return "".join(parts)

    spot_mark = f'<circle cx="{n(tip[0])}" cy="{n(tip[1])}" r="3.5" fill="{YELLOW}" stroke="{INK}" stroke-width="1"/>'
    shadow = f'<circle cx="{head_cx + 2}" cy="{head_cy + 3}" r="{r}" fill="#000" opacity="0.3"/>'
    body = (f'<g id="up">{spot_mark}{shadow}{face(0, c["face"], GOLD, 2, False)}</g>\n'
            f'<g id="over">{spot_mark}{shadow}{face(0, c["face"], "#fff8d0", 3, True)}</g>\n'
            f'<g id="down">{spot_mark}<g opacity="1">{face(2, c["face"], DEEP_RED, 2, False)}'
            f'<circle cx="{head_cx}" cy="{head_cy + 2}" r="{r}" fill="#000" opacity="0.25"/></g></g>')
    return vb, body


def badge_svg(selector):
    """A pin of an unlisted place: a badge with the pictogram and three dots,
    for a kind of place found all along the road rather than at one pillar."""
    c = CATEGORIES[selector]

    def face(dy, rim, rim_w, lighten, darken):
        parts = [f'<rect x="2" y="{2 + dy}" width="44" height="44" rx="8" fill="{c["face"]}" stroke="{rim}" stroke-width="{rim_w}"/>']
        if lighten:
            parts.append(f'<rect x="2" y="{2 + dy}" width="44" height="44" rx="8" fill="#fff" opacity="0.25"/>')
        parts.append(f'<g transform="translate(0 {dy})">{picto(selector, 24, 20, 0.7)}'
                     + "".join(f'<circle cx="{x}" cy="39" r="2" fill="{c["ink"]}"/>' for x in (17, 24, 31)) + '</g>')
        if darken:
            parts.append(f'<rect x="2" y="{2 + dy}" width="44" height="44" rx="8" fill="#000" opacity="0.25"/>')
        return "".join(parts)

    shadow = '<rect x="4" y="5" width="44" height="44" rx="8" fill="#000" opacity="0.3"/>'
    body = (f'<g id="up">{shadow}{face(0, GOLD, 2, False, False)}</g>\n'
            f'<g id="over">{shadow}{face(0, "#fff8d0", 3, True, False)}</g>\n'
            f'<g id="down">{face(2, DEEP_RED, 2, False, True)}</g>')
    return (0, 0, 51, 51), body


def panel_svg(selector, corner, s, panel):
    """A callout: the card in the panel area, a ring around its pin and a
    dotted leader from the card up to the pin, so the card plainly belongs to it."""
    px, py = PANEL_AT
    head = (corner[0] + 24 - px, corner[1] + 22 - py)
    notch_x = min(max(head[0], 30), PANEL_W - 30)
    top = min(head[1] - 30, -4)
    vb = (-20, top, PANEL_W + 40, PANEL_H - top + 4)
    parts = [f'<path d="M{n(notch_x)} 0 L{n(head[0])} {n(head[1])}" stroke="{YELLOW}" stroke-width="2" '
             f'stroke-dasharray="2 5" stroke-linecap="round" opacity="0.9"/>',
             f'<circle cx="{n(head[0])}" cy="{n(head[1])}" r="26" fill="none" stroke="{YELLOW}" stroke-width="3"/>',
             f'<circle cx="{n(head[0])}" cy="{n(head[1])}" r="30" fill="none" stroke="{YELLOW}" stroke-width="1" opacity="0.6"/>']
    if s is not None:
        sx, sy = s[0] - px, s[1] - py
        parts.append(f'<circle cx="{n(sx)}" cy="{n(sy)}" r="8" fill="none" stroke="{YELLOW}" stroke-width="2"/>')
    parts.append(shadow_rect(0, 0, PANEL_W, PANEL_H))
    parts.append(f'<rect x="0" y="0" width="{PANEL_W}" height="{PANEL_H}" rx="10" fill="{NIGHT}" stroke="{GOLD}" stroke-width="2"/>')
    parts.append(f'<path d="M{n(notch_x - 12)} 1 L{n(notch_x)} -11 L{n(notch_x + 12)} 1 Z" fill="{NIGHT}" stroke="{GOLD}" '
                 f'stroke-width="2" stroke-linejoin="round"/>')
    parts.append(f'<rect x="{n(notch_x - 11)}" y="0" width="22" height="3" fill="{NIGHT}"/>')
    # The category's mark at the right, where a right-to-left reader starts.
    c = CATEGORIES[selector]
    mark_y, mark_r = (40, 22) if s is not None else (PANEL_H / 2, 30)
    parts.append(f'<circle cx="{PANEL_W - 44}" cy="{n(mark_y)}" r="{mark_r}" fill="{c["face"]}" stroke="{GOLD}" stroke-width="2"/>')
    parts.append(picto(selector, PANEL_W - 44, mark_y, mark_r / 26))
    if s is None:
        title, line = UNLISTED_TEXT[panel]
        parts.append(letter(title, 34, YELLOW, 190, 78))
        parts.append(letter(line, 22, WHITE, 190, 120))
        parts.append(f'<path d="M40 142 H340" stroke="{ROAD_LINE}" stroke-width="1" stroke-dasharray="6 6" opacity="0.5"/>')
    return vb, "\n".join(parts)


def draw_selectors():
    for selector, c in CATEGORIES.items():
        buttons, _ = SELECTORS[selector]
        places = pin_places(selector)
        # The selector's own drawing: a frame around its category's chooser
        # button. A selector stands at the stage's origin, so this is in stage units.
        bx = CHOOSER_X
        by = CHOOSER_Y + c["row"] * CHOOSER_PITCH
        # It rings the button's drawn face, which stands a little below and to
        # the right of the hit area.
        top = by + CHOOSER_FACE_TOP
        face_w, face_h = CHOOSER_W + CHOOSER_FACE_RIGHT, CHOOSER_H + CHOOSER_FACE_BELOW - CHOOSER_FACE_TOP
        mid = top + face_h / 2
        body = (f'<rect x="{n(bx - 3)}" y="{n(top - 2)}" width="{n(face_w + 6)}" height="{n(face_h + 4)}" rx="12" '
                f'fill="none" stroke="{YELLOW}" stroke-width="2"/>'
                f'<path d="M{n(bx - 12)} {n(mid - 10)} L{n(bx - 4)} {n(mid)} L{n(bx - 12)} {n(mid + 10)} Z" fill="{YELLOW}"/>')
        write(f"{selector}.svg", (bx - 14, by - 4, face_w + 20, CHOOSER_H + CHOOSER_FACE_BELOW + 8), body)
        for button, panel in buttons:
            corner, s, _ = places[button]
            if s is None:
                vb, pin = badge_svg(selector)
            else:
                vb, pin = pin_svg(selector, corner, s)
            write(f"{selector}.{button}.svg", vb, pin)
            vb, callout = panel_svg(selector, corner, s, panel)
            write(f"{selector}.{panel}.svg", vb, callout)
    # The panel bed under every selector's panels: what shows until a pin is tapped.
    body = (shadow_rect(0, 0, INTERFK_W, INTERFK_H)
            + f'<rect x="0" y="0" width="{INTERFK_W}" height="{INTERFK_H}" rx="10" fill="{DUSK}" stroke="{GOLD}" '
              f'stroke-width="2" stroke-opacity="0.6"/>'
            + letter("نشانه‌ای را روی مسیر لمس کنید", 28, WHITE, INTERFK_W / 2, 88)
            + letter("تا بدانید آن‌جا چیست و کنار کدام عمود است", 22, ROAD_LINE, INTERFK_W / 2, 124))
    write("Symbol5b_248.interfk.svg", (0, 0, INTERFK_W + 3, INTERFK_H + 4), body)
    for selector in CATEGORIES:
        if selector != "Symbol5b_248":
            alias(f"{selector}.interfk", "Symbol5b_248.interfk")


def draw_chooser():
    # The chooser itself draws nothing of its own; its buttons and selectors do.
    write("Symbol2b_229.svg", (0, 0, 1, 1), '<g/>')
    # Nor do the points' caption clips: the panel's card is their ground.
    for caption in CAPTION_CLASSES:
        alias(caption, "Symbol2b_229")
    # sdf: the hint on the first frame, in the panel area below the road.
    ox, oy = SELECTOR_AT
    x, y = INTERFK_AT[0] - ox, INTERFK_AT[1] - oy
    body = (shadow_rect(x, y, INTERFK_W, INTERFK_H)
            + f'<rect x="{x}" y="{y}" width="{INTERFK_W}" height="{INTERFK_H}" rx="10" fill="{DUSK}" stroke="{GOLD}" '
              f'stroke-width="2" stroke-opacity="0.6"/>'
            + letter("یکی از چهار دسته را در بالا برگزینید", 28, WHITE, x + INTERFK_W / 2, y + 80)
            + letter("تا نشانه‌هایش روی مسیر نمایان شود", 22, ROAD_LINE, x + INTERFK_W / 2, y + 116)
            + "".join(picto(sel, x + INTERFK_W / 2 + (i - 1.5) * 60, y + 152, 0.8, on_dark=True)
                      for i, sel in enumerate(CATEGORIES)))
    write("Symbol2b_229.sdf.svg", (0, 0, 456, y + INTERFK_H + 4), body)
    # The four category buttons: a dark face, the category's colour as a band
    # at the left end (the captions reach the right end), the caption (a text
    # block) over the middle. The face stands a little lower than the hit area
    # and reaches past its right end (CHOOSER_FACE_*), so the caption's ink,
    # which sits low and long, keeps clear of the rim.
    for selector, c in CATEGORIES.items():
        w = CHOOSER_W + CHOOSER_FACE_RIGHT
        top, bottom = CHOOSER_FACE_TOP, CHOOSER_H + CHOOSER_FACE_BELOW

        def face(dy, fill, rim, rim_w, shrink=0):
            y0, y1 = top + dy, bottom - shrink + dy
            return (f'<rect x="1" y="{n(y0)}" width="{n(w - 2)}" height="{n(y1 - y0 - 1)}" rx="10" fill="{fill}" stroke="{rim}" stroke-width="{rim_w}"/>'
                    f'<path d="M13 {n(y0 + 1)} H11 Q2 {n(y0 + 1)} 2 {n(y0 + 10)} V{n(y1 - 11)} '
                    f'Q2 {n(y1 - 2)} 11 {n(y1 - 2)} H13 Z" fill="{c["face"]}"/>')

        def shade():
            return shadow_rect(1, top, w - 2, bottom - top - 1)

        # Pressed, the face moves 2 down and gives up 2 of its height at the
        # bottom, so it stays clear of the next button's face.
        body = (f'<g id="up">{shade()}{face(0, MAROON, GOLD, 2)}</g>\n'
                f'<g id="over">{shade()}{face(0, "#6a2033", "#fff0b0", 3)}</g>\n'
                f'<g id="down">{face(2, "#2e0a14", GOLD, 2, shrink=2)}</g>')
        write(f'{c["caption"]}.svg', (0, 0, w + 3, bottom + 3), body)


def draw_slider():
    """The slider: its two buttons and, beside them, a view of the whole road
    that its motion carries up towards the destination and down to the start."""
    win_x, win_w, win_h = 68, 96, 124
    road_x = win_x + 40
    bottom, top = 96, -104       # pillar 1 and pillar 1452 on the strip, at rest
    def at(p):
        return bottom - (p - 1) / (LAST_PILLAR - 1) * (bottom - top)
    strip = [f'<rect x="{win_x}" y="{top - 40}" width="{win_w}" height="{bottom - top + 70}" fill="{NIGHT}"/>',
             f'<path d="M{road_x} {n(at(1))} V{n(at(LAST_PILLAR))}" stroke="{ASPHALT}" stroke-width="8" stroke-linecap="round"/>',
             f'<path d="M{road_x} {n(at(1))} V{n(at(LAST_PILLAR))}" stroke="{ROAD_LINE}" stroke-width="1" stroke-dasharray="3 3"/>']
    for p in list(range(100, LAST_PILLAR, 100)):
        y = at(p)
        long = p % 200 == 0
        strip.append(f'<path d="M{road_x - (6 if long else 5)} {n(y)} H{road_x + (6 if long else 5)}" stroke="{STONE}" stroke-width="{2 if long else 1}"/>')
        # 1400 stands too close to the last pillar's own label to carry one.
        if long and p != 1400:
            strip.append(letter(fa(p), 12, WHITE, road_x + 10, y + 4, anchor="end"))
    strip.append(letter(fa(1), 12, YELLOW, road_x + 10, at(1) + 4, anchor="end"))
    strip.append(letter(fa(LAST_PILLAR), 12, YELLOW, road_x + 10, at(LAST_PILLAR) + 4, anchor="end"))
    strip.append(dome(road_x - 20, at(1) + 6, 10, 9))
    strip.append(letter("نجف", 13, WHITE, road_x - 20, at(1) + 17))
    strip.append(dome(road_x - 22, at(LAST_PILLAR) + 2, 10, 9) + dome(road_x - 10, at(LAST_PILLAR) + 2, 8, 7))
    strip.append(letter("کربلا", 13, WHITE, road_x - 17, at(LAST_PILLAR) - 17))
    frame = (f'<rect x="{win_x}" y="0" width="{win_w}" height="{win_h}" rx="8" fill="none" stroke="{GOLD}" stroke-width="2"/>')
    body = f'<g id="view">{"".join(strip)}</g>\n<g id="frame">{frame}</g>'
    # The view reaches above the window: the motion's clip shows only the part
    # inside it, wherever the strip stands.
    write("Symbol5copy3b_247.svg", (0, top - 40, win_x + win_w + 2, win_h + 2 - (top - 40)), body)
    # Far enough to bring the destination's dome and name into the window.
    travel = 140
    motion = f"""# The slider's view of the road: at rest it shows the start city's end of the
# road; "bala" carries the strip down so the destination's end comes into the
# window, "paeen" carries it back. Both movements end on a resting frame.
layer view
  key 1  y=0 clip={win_x},0,{win_w},{win_h}
  key 2  y={travel} clip={win_x},0,{win_w},{win_h} ease=step
  key 7  y=0 clip={win_x},0,{win_w},{win_h} ease=in-out
  key 8  y=0 clip={win_x},0,{win_w},{win_h} ease=step
  key 13 y={travel} clip={win_x},0,{win_w},{win_h} ease=in-out
"""
    (ART / "Symbol5copy3b_247.motion").write_text(motion, encoding="utf-8")

    def arrow_button(up):
        s = 56
        chevron = "M16 34 L28 22 L40 34" if up else "M16 22 L28 34 L40 22"

        def face(dy, fill, rim, rim_w):
            return (f'<rect x="1" y="{1 + dy}" width="{s - 2}" height="{s - 2}" rx="10" fill="{fill}" stroke="{rim}" stroke-width="{rim_w}"/>'
                    f'<path d="{chevron}" transform="translate(0 {dy})" fill="none" stroke="{YELLOW}" stroke-width="5" '
                    f'stroke-linecap="round" stroke-linejoin="round"/>')
        return (f'<g id="up">{shadow_rect(1, 1, s - 2, s - 2)}{face(0, MAROON, GOLD, 2)}</g>\n'
                f'<g id="over">{shadow_rect(1, 1, s - 2, s - 2)}{face(0, "#6a2033", "#fff0b0", 3)}</g>\n'
                f'<g id="down">{face(2, "#2e0a14", GOLD, 2)}</g>')
    write("Symbol5copy3b_247.button_3.svg", (0, 0, 59, 60), arrow_button(True))
    write("Symbol5copy3b_247.button_2.svg", (0, 0, 59, 60), arrow_button(False))


# --- the guide's pages -------------------------------------------------------------
# The cards and titles as the guide's tables have them (guide/guide_topics.cpp):
# class, width, height. Cards stand centred at y 92; titles at the top right.
CARD_TOP = 92
CARDS = [
    ("Symbol158_92", 364.15, 530.45), ("Symbol160_100", 368.1, 538.85), ("Symbol145_102", 349, 706.2),
    ("Symbol143_104", 328.05, 706.2), ("Symbol141_106", 346.05, 706.2), ("Symbol139_108", 344.05, 706.2),
    ("Symbol137_110", 366.05, 706.2), ("Symbol135_112", 359.05, 706.2), ("Symbol133_114", 362.05, 706.2),
    ("Symbol131_116", 360.05, 706.2), ("Symbol129_118", 344.05, 706.2), ("Symbol127_120", 367.05, 706.2),
    ("Symbol119_122", 343, 706.2), ("Symbol117_126", 385, 706.2), ("Symbol115_128", 371.05, 706.2),
    ("Symbol113_130", 359.05, 706.2), ("Symbol109_132", 371.05, 706.2), ("Symbol107_134", 361.05, 706.2),
    ("Symbol41_136", 368.05, 706.2), ("Symbol53_138", 375.1, 706.2),
    ("Symbol23_140", 345.05, 706.2), ("Symbol25_144", 360.05, 706.2), ("Symbol27_146", 371.05, 706.2),
    ("Symbol29_148", 369.05, 706.2), ("Symbol31_150", 366.05, 706.2), ("Symbol33_152", 361.45, 706.2),
    ("Symbol37_156", 369.35, 706.2),
    ("Symbol43_158", 362.55, 706.2), ("Symbol45_162", 352.45, 706.2), ("Symbol47_164", 358.55, 706.2),
    ("Symbol49_166", 352.5, 706.2), ("Symbol51_168", 364.4, 706.2), ("Symbol59_170", 367.95, 706.2),
    ("Symbol65_172", 366, 706.2), ("Symbol67_174", 362.15, 706.2), ("Symbol69_176", 356.35, 706.2),
    ("Symbol75_178", 354.4, 706.2), ("Symbol83_180", 362.5, 706.2), ("Symbol85_182", 362.15, 706.2),
    ("Symbol87_184", 385, 706.2), ("Symbol89_186", 360.2, 706.2), ("Symbol93_190", 360.2, 706.2),
    ("Symbol95_192", 362.15, 706.2), ("Symbol123_194", 367.95, 706.2), ("Symbol121_196", 366, 706.2),
    ("Symbol111_198", 371.85, 706.2),
    ("Symbol99_200", 385, 706.2),
]
TITLES = [("Symbol198copy_94", 246.1, 55.05), ("Symbol200_124", 246.1, 72), ("Symbol202_142", 246.1, 55.05),
          ("Symbol204_160", 158.95, 59), ("Symbol206_202", 246.1, 64.55)]
GUIDE_PAGES = "22-33,35-42,44-50,52-71"
GUIDE_LETTERBOX = "#2b1d12"


def guide_ground_body():
    """The ground every guide page shares: a warm dusk, with a row of the
    road's pillars at the foot of the page on either side of the card."""
    parts = [f'<defs><linearGradient id="dusk" x1="0" y1="0" x2="0" y2="1">'
             f'<stop offset="0" stop-color="#3a0d19"/><stop offset="0.6" stop-color="{DUSK}"/>'
             f'<stop offset="1" stop-color="#1c1424"/></linearGradient></defs>',
             f'<rect width="480" height="800" fill="url(#dusk)"/>',
             f'<rect y="84" width="480" height="1" fill="{GOLD}" opacity="0.35"/>']
    for x in (10, 458):
        for i, y in enumerate(range(170, 800, 90)):
            h = 30 + i * 4
            parts.append(f'<rect x="{x}" y="{y}" width="12" height="{h}" rx="2" fill="{STONE}" opacity="0.16"/>'
                         f'<rect x="{x - 1}" y="{y - 4}" width="14" height="5" rx="1" fill="{GOLD}" opacity="0.2"/>')
    return "".join(parts)


def draw_guide_ground():
    write("ground-guide.svg", (0, 0, 480, 800), guide_ground_body(),
          f' data-pages="{GUIDE_PAGES}" data-letterbox="{GUIDE_LETTERBOX}"')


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


def draw_cards():
    for name, w, h in CARDS:
        pad_x = 14
        top = -4
        bottom = min(h + 10, STAGE_H - 6 - CARD_TOP)
        body = parchment(-pad_x, top, w + 2 * pad_x, bottom - top)
        # A pillar with its number plate, faint, at the foot of a full-height
        # sheet, well below where a tip's lines end.
        cx = w / 2
        foot = bottom - 16
        if h > 700:
            body += (f'<g opacity="0.12"><rect x="{n(cx - 6)}" y="{n(foot - 60)}" width="12" height="60" rx="2" fill="{SEPIA}"/>'
                     f'<rect x="{n(cx - 12)}" y="{n(foot - 50)}" width="24" height="12" rx="2" fill="{SEPIA}"/>'
                     f'<path d="M{n(cx - 60)} {n(foot)} H{n(cx + 60)}" stroke="{SEPIA}" stroke-width="2" stroke-linecap="round"/></g>')
        write(f"{name}.svg", (-pad_x, top, w + 2 * pad_x + 3, bottom - top + 4), body)


def draw_titles():
    """A topic's title: a band of topic red behind its pale-yellow words (whose
    own highlight is the same red), a gold rim with a deep red line inside it,
    and a small diamond at the reading end."""
    for name, w, h in TITLES:
        # One band height for all five: the words stand on the box's first
        # line, so a taller box would only leave red below them.
        left, right, top, bottom = -14, w + 6, -4, min(h, 55.05) + 2
        bw, bh = right - left, bottom - top
        mid = (top + bottom) / 2
        body = (shadow_rect(left, top, bw, bh, 10, 0.35)
                + f'<rect x="{n(left)}" y="{n(top)}" width="{n(bw)}" height="{n(bh)}" rx="10" fill="{TOPIC_RED}"/>'
                + f'<rect x="{n(left + 3)}" y="{n(top + 3)}" width="{n(bw - 6)}" height="{n(bh - 6)}" rx="8" fill="none" stroke="{DEEP_RED}" stroke-width="2"/>'
                + f'<rect x="{n(left + 1)}" y="{n(top + 1)}" width="{n(bw - 2)}" height="{n(bh - 2)}" rx="9" fill="none" stroke="{GOLD}" stroke-width="1.5"/>'
                + f'<path d="M{n(left + 4)} {n(mid)} L{n(left + 9)} {n(mid - 5)} L{n(left + 14)} {n(mid)} L{n(left + 9)} {n(mid + 5)} Z" fill="{GOLD}"/>')
        write(f"{name}.svg", (left, top, bw + 3, bh + 4), body)


# --- the three picture pages ---------------------------------------------------------
# The guide's most practical pages: what to pack, how to stay well on the road,
# and the road itself with its stretches and stops. Every caption says only what
# the guide's reference notes say (content/README.md names where they come from).

PIC = (24, 96, 432, 692)   # the picture's parchment on the stage
CAPTION, NOTE = 20, 17     # an item's name, and the line that qualifies it


def line_width(text, size, face="Font_4"):
    """The width of a line of lettering, shaped as letter.py shapes it."""
    if str(ART) not in sys.path:
        sys.path.insert(0, str(ART))
    import letter as lettering
    face_file = ART.parent / "faces" / f"{face}.ttf"
    advance = sum(g["ax"] for piece, direction in lettering.runs_in_visual_order(text)
                  for g in lettering.shape(face_file, piece, direction))
    return advance * size / units_per_em(face_file)


@functools.lru_cache(maxsize=None)
def units_per_em(face_file):
    from fontTools.ttLib import TTFont
    return TTFont(face_file)["head"].unitsPerEm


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


# --- the road --------------------------------------------------------------------

def night_stop():
    """A night's stop: a station's tent under the crescent moon."""
    return (f'<circle r="15" fill="{NIGHT}" stroke="{GOLD}" stroke-width="1.5"/>'
            f'<path d="M-9 9 L0 -3 L9 9 Z" fill="{PARCHMENT}" stroke="{PARCHMENT}" stroke-width="1" stroke-linejoin="round"/>'
            f'<path d="M-2 9 L0 4 L2 9 Z" fill="{NIGHT}"/>'
            f'<path d="M3 -11 A5 5 0 1 0 8 -4 A4 4 0 0 1 3 -11 Z" fill="{GOLD}"/>')


def draw_route_picture():
    """The road upwards from the start city to the destination, to scale: the
    stretch inside the start city, then the numbered pillars with a mark every
    200 (10 km), and the two nights' usual stops."""
    road_x = 250
    y1, y2 = 620, 262       # pillar 1 and pillar 1452
    per_km = (y1 - y2) / ((LAST_PILLAR - 1) * 0.05)
    city = y1 + 9 * per_km  # where the walk leaves the shrine, about 9 km before pillar 1

    def at(p):
        return y1 - (p - 1) / (LAST_PILLAR - 1) * (y1 - y2)

    parts = [
        # The city stretch: the same road between the city's own lamp posts.
        f'<path d="M{road_x} {n(city)} V{y1}" stroke="#6a6a70" stroke-width="22" stroke-linecap="round"/>',
        f'<path d="M{road_x} {n(city)} V{y1}" stroke="{ROAD_LINE}" stroke-width="2" stroke-dasharray="3 5"/>',
        f'<path d="M{road_x} {y1} V{y2 - 6}" stroke="{ASPHALT}" stroke-width="22" stroke-linecap="round"/>',
        f'<path d="M{road_x} {y1} V{y2 - 6}" stroke="{ROAD_LINE}" stroke-width="2" stroke-dasharray="8 8"/>',
        # the walkers' side of the road
        f'<path d="M{road_x - 16} {y1} V{y2 - 6}" stroke="{STONE}" stroke-width="4" stroke-linecap="round"/>']
    for yy in range(round(city) - 8, y1 + 2, -12):
        parts.append(f'<circle cx="{road_x - 16}" cy="{yy}" r="2" fill="{SEPIA}"/>')
    for p in range(101, LAST_PILLAR, 100):
        parts.append(f'<path d="M{road_x - 20} {n(at(p))} H{road_x - 12}" stroke="{SEPIA}" stroke-width="2" stroke-linecap="round"/>')
    # Every 200 pillars: the pillar's number, and how far it is from pillar 1.
    for km in range(0, 80, 10):
        p = km * 20 + 1
        yy = at(p)
        parts.append(f'<rect x="{road_x - 22}" y="{n(yy - 10)}" width="8" height="20" rx="2" fill="{STONE}" stroke="{INK}" stroke-width="1"/>')
        parts.append(letter(f"عمود {fa(p)}", 20, INK, road_x - 30, yy + 6, anchor="start"))
        parts.append(letter(f"{fa(km)} کیلومتر" if km else "آغاز عمودها", NOTE, SEPIA, road_x - 30, yy + 24, anchor="start"))
    # The last pillar stands only 51 after 1401: it is marked on the road and
    # named on the other side.
    yy = at(LAST_PILLAR)
    parts.append(f'<path d="M{road_x + 11} {n(yy)} H{road_x + 22}" stroke="{INK}" stroke-width="2" stroke-linecap="round"/>')
    parts.append(f'<circle cx="{road_x}" cy="{n(yy)}" r="5" fill="{GOLD}" stroke="{INK}" stroke-width="1"/>')
    parts.append(letter(f"عمود {fa(LAST_PILLAR)}", 22, INK, road_x + 28, yy + 7, anchor="end"))
    # The two nights, at the pillars the tips name.
    for pillar, night in ((500, "شب اول"), (1000, "شب دوم")):
        yy = at(pillar)
        parts.append(f'<path d="M{road_x + 11} {n(yy)} H{road_x + 40}" stroke="{NIGHT}" stroke-width="2" stroke-dasharray="2 4" stroke-linecap="round"/>')
        parts.append(f'<circle cx="{road_x}" cy="{n(yy)}" r="4" fill="{GOLD}" stroke="{INK}" stroke-width="1"/>')
        parts.append(placed(night_stop(), road_x + 58, yy))
        parts.append(letter(night, CAPTION, INK, road_x + 80, yy - 2, anchor="end"))
        parts.append(letter(f"نزدیک عمود {fa(pillar)}", NOTE, SEPIA, road_x + 80, yy + 17, anchor="end"))
    # The stretch before pillar 1, bracketed, and why its poles' numbers differ.
    bx = road_x + 18
    parts.append(f'<path d="M{bx} {y1 + 2} h5 V{n(city)} h-5" fill="none" stroke="{SEPIA}" stroke-width="2" stroke-linejoin="round"/>')
    city_lines = ["حدود ۹ کیلومتر در شهر نجف", "پیش از عمود ۱؛ تیرهای شهر", "شماره‌گذاری جداگانه دارند"]
    for i, text in enumerate(city_lines):
        size, fill = (NOTE + 1, INK) if i == 0 else (NOTE, SEPIA)
        parts.append(letter(text, size, fill, bx + 12, y1 + 14 + i * 20, anchor="end"))
    # The destination on the horizon and the start city at the foot.
    top = 238
    parts.append(f'<g>{dome(road_x - 30, top, 34, 30)}{dome(road_x + 34, top, 34, 30)}'
                 f'{minaret(road_x - 56, top, 34)}{minaret(road_x - 4, top, 38)}{minaret(road_x + 8, top, 38)}{minaret(road_x + 60, top, 34)}'
                 f'<rect x="{road_x - 70}" y="{top - 2}" width="140" height="6" fill="{STONE}" stroke="{SEPIA}" stroke-width="1"/></g>')
    parts.append(letter("کربلا", 30, INK, road_x + 118, top - 4))
    base = 738
    parts.append(f'<g>{dome(road_x - 70, base, 34, 30)}{minaret(road_x - 96, base, 36)}{minaret(road_x - 44, base, 36)}'
                 f'<rect x="{road_x - 106}" y="{base - 2}" width="72" height="6" fill="{STONE}" stroke="{SEPIA}" stroke-width="1"/></g>')
    parts.append(f'<path d="M{road_x - 34} {base + 1} H{road_x - 10} Q{road_x} {base + 1} {road_x} {n(city + 6)}" fill="none" '
                 f'stroke="#6a6a70" stroke-width="6" stroke-linecap="round"/>')
    parts.append(letter("نجف", 30, INK, road_x - 150, base))
    parts.append(letter("فاصلهٔ هر دو عمود ۵۰ متر؛ هر ۲۰ عمود یک کیلومتر", NOTE + 1, INK, 240, 770))
    picture_page("route-picture", 34, "از نجف تا کربلا: حدود ۸۰ کیلومتر", "".join(parts))


# --- what to pack --------------------------------------------------------------------
# Items are drawn about the origin, about 90 units across.

def item_passport():
    return (f'<rect x="-26" y="-34" width="52" height="68" rx="5" fill="{MAROON}" stroke="{INK}" stroke-width="2"/>'
            f'<circle cx="0" cy="-6" r="13" fill="none" stroke="{GOLD}" stroke-width="2"/>'
            f'<path d="M-13 -6 H13 M0 -19 V7" stroke="{GOLD}" stroke-width="1"/>'
            f'<path d="M-14 20 H14" stroke="{GOLD}" stroke-width="2" stroke-linecap="round"/>')


def item_passport_copy():
    """A sheet with the passport's page copied on it."""
    return (f'<path d="M-28 -36 H14 L28 -22 V36 H-28 Z" fill="{WHITE}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>'
            f'<path d="M14 -36 V-22 H28" fill="none" stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"/>'
            f'<rect x="-20" y="-26" width="20" height="24" rx="2" fill="{PARCHMENT_EDGE}" stroke="{SEPIA}" stroke-width="1"/>'
            f'<circle cx="-10" cy="-18" r="4.5" fill="{SEPIA}"/>'
            f'<path d="M-17 -5 Q-10 -12 -3 -5" fill="{SEPIA}"/>'
            f'<path d="M6 -20 H18 M6 -13 H20 M6 -6 H16 M-20 8 H20 M-20 16 H20 M-20 24 H8" stroke="{SEPIA}" stroke-width="1.5" stroke-linecap="round"/>')


def item_name_band():
    """A child beside the wrist band with its name tag."""
    return (f'<ellipse cx="-10" cy="10" rx="28" ry="14" fill="none" stroke="{INK}" stroke-width="10"/>'
            f'<ellipse cx="-10" cy="10" rx="28" ry="14" fill="none" stroke="{TURQUOISE}" stroke-width="6"/>'
            f'<rect x="-28" y="0" width="36" height="24" rx="5" fill="{WHITE}" stroke="{INK}" stroke-width="2"/>'
            f'<path d="M-22 8 H2 M-22 15 H-4" stroke="{INK}" stroke-width="2" stroke-linecap="round"/>'
            f'<path d="M-22 20 H-14" stroke="{TOPIC_RED}" stroke-width="2" stroke-linecap="round"/>'
            f'<circle cx="32" cy="-20" r="8" fill="{PARCHMENT_EDGE}" stroke="{INK}" stroke-width="2"/>'
            f'<path d="M32 -11 L20 16 H44 Z" fill="{TOPIC_RED}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>'
            f'<path d="M27 16 V30 M37 16 V30" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>'
            f'<path d="M26 -2 L16 6 M38 -2 L46 6" stroke="{INK}" stroke-width="2.5" stroke-linecap="round"/>')


def item_hat():
    """A wide-brimmed hat."""
    return (f'<ellipse cx="0" cy="10" rx="44" ry="12" fill="{GOLD}" stroke="{INK}" stroke-width="2"/>'
            f'<path d="M-22 10 Q-24 -24 0 -24 Q24 -24 22 10 Q0 16 -22 10 Z" fill="{GOLD}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>'
            f'<path d="M-22 1 Q0 8 22 1" fill="none" stroke="{TOPIC_RED}" stroke-width="5"/>'
            f'<path d="M-34 12 Q0 24 34 12" fill="none" stroke="{SEPIA}" stroke-width="1" opacity="0.7"/>')


def item_sunglasses():
    lens = lambda s: (f'<path d="M{s * 4} -8 H{s * 36} Q{s * 38} 14 {s * 20} 14 Q{s * 4} 14 {s * 4} -8 Z" '
                      f'fill="{ASPHALT}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>'
                      f'<path d="M{s * 12} -3 L{s * 18} 3" stroke="{WHITE}" stroke-width="2" stroke-linecap="round" opacity="0.6"/>')
    return (f'<path d="M-36 -8 L-44 -16 M36 -8 L44 -16" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>'
            + lens(-1) + lens(1)
            + f'<path d="M-4 -4 Q0 -9 4 -4" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>'
            + f'<path d="M-36 -8 H36" stroke="{INK}" stroke-width="2" stroke-linecap="round"/>')


def sun(r, rays, fill=GOLD):
    """A sun of radius r with rays reaching to r + rays."""
    spokes = "".join(
        f'<path d="M{n((r + 3) * math.cos(a))} {n((r + 3) * math.sin(a))} L{n((r + rays) * math.cos(a))} {n((r + rays) * math.sin(a))}" '
        f'stroke="{fill}" stroke-width="2" stroke-linecap="round"/>'
        for a in (i * math.pi / 4 for i in range(8)))
    return f'<circle r="{r}" fill="{fill}" stroke="{INK}" stroke-width="1"/>{spokes}'


def item_sunscreen():
    """A tube of sun cream, cap down."""
    return (f'<path d="M-16 -34 H16 L11 22 H-11 Z" fill="{WHITE}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>'
            f'<path d="M-16 -34 H16" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
            f'<rect x="-11" y="22" width="22" height="14" rx="3" fill="{TOPIC_RED}" stroke="{INK}" stroke-width="2"/>'
            f'<g transform="translate(0 -8)">{sun(6, 10)}</g>'
            f'<path d="M-9 12 H9" stroke="{TURQUOISE}" stroke-width="3" stroke-linecap="round"/>')


def item_rehydration_salts():
    """A sachet of rehydration salts beside a glass of water."""
    return (f'<path d="M-34 -30 H6 V30 H-34 Z" fill="{WHITE}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>'
            f'<path d="M-34 -24 H6" stroke="{INK}" stroke-width="1" stroke-dasharray="3 3"/>'
            f'<path d="M-14 -16 Q-4 -2 -4 6 A10 10 0 0 1 -24 6 Q-24 -2 -14 -16 Z" fill="{TURQUOISE}" stroke="{INK}" stroke-width="1.5"/>'
            f'<path d="M-18 4 H-10 M-14 0 V8" stroke="{WHITE}" stroke-width="2" stroke-linecap="round"/>'
            f'<path d="M-30 20 H2" stroke="{TOPIC_RED}" stroke-width="3" stroke-linecap="round"/>'
            f'<path d="M12 -10 H36 L33 30 H15 Z" fill="{WHITE}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>'
            f'<path d="M13.5 6 H34.5 L33 28 H15 Z" fill="{TURQUOISE}" opacity="0.6"/>')


def item_power_bank():
    bars = "".join(f'<rect x="-10" y="{y}" width="20" height="8" rx="2" fill="{YELLOW}"/>' for y in (-24, -13, -2, 9))
    return (f'<rect x="-30" y="-34" width="36" height="64" rx="7" fill="{ASPHALT}" stroke="{INK}" stroke-width="2"/>'
            f'<g transform="translate(-12 0)">{bars}</g>'
            f'<rect x="-18" y="30" width="12" height="4" rx="1" fill="{INK}"/>'
            f'<path d="M-12 34 Q-12 44 8 42 Q26 40 26 18 V6" fill="none" stroke="{INK}" stroke-width="2.5" stroke-linecap="round"/>'
            f'<rect x="20" y="-6" width="12" height="14" rx="2" fill="{WHITE}" stroke="{INK}" stroke-width="2"/>'
            f'<path d="M23 -6 V-12 M29 -6 V-12" stroke="{INK}" stroke-width="2" stroke-linecap="round"/>')


def item_charger():
    return (f'<rect x="-30" y="-28" width="30" height="36" rx="5" fill="{WHITE}" stroke="{INK}" stroke-width="2"/>'
            f'<path d="M-22 -28 V-38 M-8 -28 V-38" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>'
            f'<path d="M-15 8 Q-15 34 10 30 T22 2" fill="none" stroke="{INK}" stroke-width="2" stroke-linecap="round"/>'
            f'<rect x="14" y="-26" width="22" height="30" rx="4" fill="{ASPHALT}" stroke="{INK}" stroke-width="2"/>'
            f'<path d="M25 -18 L20 -10 H29 L24 -2" fill="none" stroke="{YELLOW}" stroke-width="2" stroke-linejoin="round"/>')


def item_shoes():
    """A pair of soft walking shoes, laced, seen from the side."""
    def shoe(dx, dy):
        laces = "".join(f'<path d="M{n(dx - 20 + i * 6)} {n(dy - 4 - i * 3.5)} l6 4 M{n(dx - 20 + i * 6)} {n(dy - i * 3.5)} l6 -4" '
                        f'stroke="{WHITE}" stroke-width="1.5" stroke-linecap="round"/>' for i in range(3))
        return (f'<path d="M{dx - 40} {dy + 12} Q{dx - 42} {dy} {dx - 30} {dy - 2} L{dx - 16} {dy - 6} L{dx - 2} {dy - 18} '
                f'Q{dx + 8} {dy - 22} {dx + 14} {dy - 16} L{dx + 16} {dy + 12} Z" fill="{TURQUOISE}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>'
                f'<path d="M{dx - 42} {dy + 12} H{dx + 17} V{dy + 18} H{dx - 38} Q{dx - 42} {dy + 18} {dx - 42} {dy + 12} Z" '
                f'fill="{WHITE}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>' + laces)
    return shoe(-2, -6) + shoe(28, 14)


def item_bag():
    return (f'<path d="M-12 -30 Q0 -44 12 -30" fill="none" stroke="{INK}" stroke-width="3"/>'
            f'<rect x="-28" y="-30" width="56" height="66" rx="14" fill="{SEPIA}" stroke="{INK}" stroke-width="2"/>'
            f'<rect x="-18" y="4" width="36" height="22" rx="5" fill="#9a7444" stroke="{INK}" stroke-width="2"/>'
            f'<path d="M-28 -12 H28" stroke="{INK}" stroke-width="1"/>')


def item_sweater():
    return (f'<path d="M-16 -30 L-40 -18 L-44 18 L-30 20 L-28 -4 L-26 32 H26 L28 -4 L30 20 L44 18 L40 -18 '
            f'L16 -30 Q0 -18 -16 -30 Z" fill="{TOPIC_RED}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>'
            f'<path d="M-26 24 H26 M-20 -6 H20 M-20 6 H20" stroke="{PARCHMENT}" stroke-width="2" opacity="0.7"/>'
            f'<path d="M30 -38 A7 7 0 1 0 37 -31 A5.5 5.5 0 0 1 30 -38 Z" fill="{NIGHT}"/>')


def draw_needs_picture():
    """Twelve things to take, three to a row, read from the right: papers,
    then what guards against the sun, then what to walk and sleep with."""
    items = [(item_passport, "گذرنامه"),
             (item_passport_copy, "کپی گذرنامه|جدا از اصل آن"),
             (item_name_band, "دستبند نام کودک|با شمارهٔ تلفن شما"),
             (item_hat, "کلاه لبه‌دار"),
             (item_sunglasses, "عینک آفتابی"),
             (item_sunscreen, "کرم ضدآفتاب"),
             (item_rehydration_salts, "پودر او آر اس|جبران آب و نمک بدن"),
             (item_shoes, "کفش نرم و بنددار|که با آن راه رفته‌اید"),
             (item_bag, "کوله‌پشتی سبک"),
             (item_charger, "شارژر گوشی"),
             (item_power_bank, "پاوربانک"),
             (item_sweater, "لباس گرم|برای شب‌های فصل سرد")]
    x, y, w, h = PIC
    cell_w, pitch = (w - 24) / 3, 151
    parts = []
    for i, (draw, lines) in enumerate(items):
        row, col = divmod(i, 3)
        cx = x + 12 + cell_w * (2.5 - col)   # right to left
        cy = y + 130 + row * pitch
        parts.append(backdrop(cx, cy, 42))
        parts.append(placed(draw(), cx, cy, 0.82))
        parts.append(caption(lines, cx, cy + 66, cell_w - 8))
    picture_page("needs-picture", 43, "آنچه همراه می‌برید", "".join(parts))


# --- health on the road ----------------------------------------------------------------

def head(fill=PARCHMENT_EDGE):
    """A plain face, eyes shut, the base of each sign of heat illness."""
    return (f'<path d="M-20 30 Q-20 14 0 14 Q20 14 20 30" fill="{TURQUOISE}" stroke="{INK}" stroke-width="2"/>'
            f'<circle cx="0" cy="-6" r="18" fill="{fill}" stroke="{INK}" stroke-width="2"/>'
            f'<path d="M-9 -8 q3 2 6 0 M3 -8 q3 2 6 0" fill="none" stroke="{INK}" stroke-width="1.5" stroke-linecap="round"/>')


def sign_headache():
    return (head() + f'<path d="M-6 4 q6 -3 12 0" fill="none" stroke="{INK}" stroke-width="1.5" stroke-linecap="round"/>'
            f'<path d="M16 -34 L10 -24 H18 L12 -14" fill="none" stroke="{TOPIC_RED}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"/>'
            f'<path d="M-16 -34 L-10 -24 H-18 L-12 -14" fill="none" stroke="{TOPIC_RED}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"/>')


def sign_dizziness():
    star = lambda x, y: f'<path d="M{x} {y - 4} L{x + 1.2} {y - 1.2} L{x + 4} {y} L{x + 1.2} {y + 1.2} L{x} {y + 4} L{x - 1.2} {y + 1.2} L{x - 4} {y} L{x - 1.2} {y - 1.2} Z" fill="{GOLD}" stroke="{INK}" stroke-width="0.8"/>'
    return (head() + f'<circle cx="0" cy="4" r="3" fill="none" stroke="{INK}" stroke-width="1.5"/>'
            f'<ellipse cx="0" cy="-30" rx="22" ry="6" fill="none" stroke="{SEPIA}" stroke-width="2" stroke-dasharray="5 3"/>'
            + star(-20, -31) + star(14, -35) + star(4, -24))


def sign_confusion():
    return (head() + f'<path d="M-6 5 l4 -2 l4 2 l4 -2" fill="none" stroke="{INK}" stroke-width="1.5" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="M16 -36 q0 -7 7 -7 q7 0 7 7 q0 5 -7 7 v4" fill="none" stroke="{TOPIC_RED}" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<circle cx="23" cy="-18" r="2" fill="{TOPIC_RED}"/>'
            f'<path d="M-30 -30 q0 -5 5 -5 q5 0 5 5 q0 4 -5 5 v3" fill="none" stroke="{SEPIA}" stroke-width="2.5" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<circle cx="-25" cy="-17" r="1.6" fill="{SEPIA}"/>')


def sign_hot_dry_skin():
    """A flushed face with heat rising off it and no drop of sweat."""
    waves = "".join(f'<path d="M{x} -30 q-4 -5 0 -10 q4 -5 0 -10" fill="none" stroke="{TOPIC_RED}" stroke-width="2" stroke-linecap="round"/>'
                    for x in (-10, 0, 10))
    return (head("#e39a7a") + f'<path d="M-6 4 H6" stroke="{INK}" stroke-width="1.5" stroke-linecap="round"/>'
            + waves
            + f'<g transform="translate(28 -8)"><path d="M0 -8 Q6 0 6 4 A6 6 0 0 1 -6 4 Q-6 0 0 -8 Z" fill="none" stroke="{TURQUOISE}" stroke-width="1.5"/>'
              f'<path d="M-8 8 L8 -10" stroke="{TOPIC_RED}" stroke-width="2.5" stroke-linecap="round"/></g>')


def act_shade():
    """Out of the sun, under a station's awning."""
    return (f'<g transform="translate(26 -30)">{sun(7, 11)}</g>'
            f'<path d="M-34 28 H30" stroke="{SEPIA}" stroke-width="2" stroke-linecap="round"/>'
            f'<path d="M-28 -10 V28 M22 -10 V28" stroke="{INK}" stroke-width="2.5" stroke-linecap="round"/>'
            f'<path d="M-36 -10 L-2 -24 L30 -10 Z" fill="{TOPIC_RED}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>'
            f'<path d="M-19 -13.5 L-2 -24 L13 -13.5 Z" fill="{WHITE}"/>'
            f'<path d="M-26 28 L-22 -8 H20 L24 28 Z" fill="{NIGHT}" opacity="0.18"/>'
            f'<circle cx="-4" cy="6" r="6" fill="{PARCHMENT_EDGE}" stroke="{INK}" stroke-width="1.5"/>'
            f'<path d="M-13 28 Q-13 13 -4 13 Q5 13 5 28 Z" fill="{TURQUOISE}" stroke="{INK}" stroke-width="1.5"/>')


def act_wet_body():
    """Water poured over head and shoulders."""
    drops = "".join(f'<path d="M{x} {y - 6} Q{x + 4} {y} {x + 4} {y + 2} A4 4 0 0 1 {x - 4} {y + 2} Q{x - 4} {y} {x} {y - 6} Z" fill="{TURQUOISE}"/>'
                    for x, y in ((-14, -30), (0, -36), (14, -30), (-22, -16), (22, -16)))
    return (f'<path d="M-22 34 Q-22 8 0 8 Q22 8 22 34 Z" fill="{TURQUOISE}" fill-opacity="0.55" stroke="{INK}" stroke-width="2"/>'
            f'<circle cx="0" cy="-8" r="13" fill="{PARCHMENT_EDGE}" stroke="{INK}" stroke-width="2"/>'
            f'<path d="M-13 -10 Q0 -28 13 -10" fill="none" stroke="{TURQUOISE}" stroke-width="3" stroke-linecap="round"/>'
            + drops)


def item_water():
    return (f'<rect x="-16" y="-30" width="32" height="70" rx="10" fill="{WHITE}" stroke="{INK}" stroke-width="2"/>'
            f'<rect x="-8" y="-42" width="16" height="12" rx="3" fill="{TURQUOISE}" stroke="{INK}" stroke-width="2"/>'
            f'<rect x="-14" y="-4" width="28" height="42" rx="8" fill="{TURQUOISE}" opacity="0.7"/>'
            f'<path d="M40 -30 Q52 -12 52 -4 A12 12 0 0 1 28 -4 Q28 -12 40 -30 Z" '
            f'fill="{TURQUOISE}" stroke="{INK}" stroke-width="2"/>')


def item_clinic_tent():
    return (f'<path d="M-50 34 L0 -30 L50 34 Z" fill="{WHITE}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>'
            f'<path d="M-12 34 L0 8 L12 34 Z" fill="{ASPHALT}"/>'
            f'<path d="M-5 -14 H5 V-6 H13 V4 H5 V12 H-5 V4 H-13 V-6 H-5 Z" fill="{TURQUOISE}"/>'
            f'<path d="M0 -30 V-44 L14 -39 L0 -34" fill="{TURQUOISE}" stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"/>')


def act_call():
    """A phone with the emergency number on its screen."""
    return (f'<rect x="-20" y="-36" width="40" height="72" rx="7" fill="{ASPHALT}" stroke="{INK}" stroke-width="2"/>'
            f'<rect x="-15" y="-28" width="30" height="50" rx="3" fill="{WHITE}"/>'
            + letter("۹۱۱", 17, TOPIC_RED, 0, -2)
            + f'<path d="M-8 8 q0 6 6 8 l3 -3 l-3 -3 l-2 1 q-2 -1 -2 -4 l1 -2 l-3 -3 Z" fill="{TOPIC_RED}"/>'
            f'<circle cx="0" cy="29" r="3" fill="{WHITE}"/>')


def item_sealed_water():
    """A bottle with its seal unbroken under the cap."""
    return (f'<rect x="-15" y="-26" width="30" height="64" rx="10" fill="{WHITE}" stroke="{INK}" stroke-width="2"/>'
            f'<rect x="-13" y="0" width="26" height="36" rx="8" fill="{TURQUOISE}" opacity="0.7"/>'
            f'<rect x="-8" y="-40" width="16" height="12" rx="3" fill="{TURQUOISE}" stroke="{INK}" stroke-width="2"/>'
            f'<path d="M-9 -27 H9" stroke="{TOPIC_RED}" stroke-width="4" stroke-linecap="round"/>'
            f'<circle cx="26" cy="-20" r="11" fill="{TURQUOISE}" stroke="{INK}" stroke-width="1.5"/>'
            f'<path d="M21 -20 L25 -15 L32 -25" fill="none" stroke="{WHITE}" stroke-width="2.5" stroke-linecap="round" stroke-linejoin="round"/>')


def item_hot_food():
    """A bowl fresh from the pot, steaming."""
    steam = "".join(f'<path d="M{x} -10 q-5 -6 0 -12 q5 -6 0 -12" fill="none" stroke="{SEPIA}" stroke-width="2" stroke-linecap="round"/>'
                    for x in (-12, 0, 12))
    return (steam
            + f'<path d="M-34 0 H34 Q32 30 0 30 Q-32 30 -34 0 Z" fill="{GOLD}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>'
            f'<ellipse cx="0" cy="0" rx="34" ry="6" fill="{WHITE}" stroke="{INK}" stroke-width="2"/>'
            f'<path d="M-16 30 H16 V36 H-16 Z" fill="{GOLD}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>'
            f'<path d="M-24 -1 Q0 6 24 -1" fill="none" stroke="{TOPIC_RED}" stroke-width="2" opacity="0.6"/>')


def item_socks():
    """Clean socks, a fresh pair for each day."""
    def sock(dx, fill):
        return (f'<path d="M{dx - 8} -34 H{dx + 10} V6 Q{dx + 10} 14 {dx + 18} 18 Q{dx + 26} 24 {dx + 20} 32 Q{dx + 14} 38 {dx} 30 '
                f'L{dx - 8} 22 Q{dx - 12} 16 {dx - 8} 8 Z" fill="{fill}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>'
                f'<path d="M{dx - 8} -26 H{dx + 10} M{dx - 8} -20 H{dx + 10}" stroke="{TURQUOISE}" stroke-width="2"/>')
    return sock(-22, WHITE) + sock(4, WHITE)


def item_feet():
    """A footprint, its heel covered by a plaster over a blister."""
    toes = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{WHITE}" stroke="{INK}" stroke-width="2"/>'
                   for x, y, r in ((-12, -34, 6), (0, -38, 5), (10, -35, 4.5), (18, -29, 4), (23, -21, 3.5)))
    return (toes
            + f'<path d="M-14 -24 Q6 -30 18 -12 Q24 4 14 20 Q8 40 -6 40 Q-20 40 -20 22 Q-18 6 -22 -6 Q-24 -20 -14 -24 Z" '
              f'fill="{WHITE}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>'
            + f'<rect x="-20" y="18" width="30" height="14" rx="5" fill="{PARCHMENT_EDGE}" stroke="{INK}" stroke-width="1.5" transform="rotate(-12 -5 25)"/>'
            + f'<path d="M-8 24 h0 M-2 23 h0 M-8 28 h0 M-2 27 h0" stroke="{SEPIA}" stroke-width="2" stroke-linecap="round"/>')


def draw_health_picture():
    """The signs of heat illness and what to do at once, then safe water and
    food, and the care of the feet."""
    x, y, w, h = PIC
    left, right = x + 16, x + w - 16
    parts = []

    def row(entries, cy, lo, hi, scale):
        pitch = (hi - lo) / len(entries)
        for i, (draw, lines) in enumerate(entries):
            cx = hi - pitch * (i + 0.5)          # right to left
            parts.append(backdrop(cx, cy, 36))
            parts.append(placed(draw(), cx, cy, scale))
            parts.append(caption(lines, cx, cy + 58, pitch - 4))

    parts.append(section_heading("نشانه‌های گرمازدگی", x + w / 2, 200, DEEP_RED))
    row([(sign_headache, "سردرد"), (sign_dizziness, "سرگیجه"),
         (sign_confusion, "گیجی\nو پریشانی"), (sign_hot_dry_skin, "پوست داغ\nو خشک")], 252, left, right, 0.9)
    parts.append(rule(left + 20, right - 20, 342))
    parts.append(section_heading("فوراً چه باید کرد؟", x + w / 2, 378, DEEP_RED))
    row([(act_shade, "به سایه بروید"), (act_wet_body, "بدن را\nخیس کنید"),
         (item_water, "آب بنوشید"), (item_clinic_tent, "نزدیک‌ترین\nچادر درمانی"),
         (act_call, "تماس با ۹۱۱")], 430, left, right, 0.72)
    parts.append(rule(left + 20, right - 20, 530))
    mid = x + w / 2
    parts.append(f'<path d="M{n(mid)} 552 V712" stroke="{SEPIA}" stroke-width="1" stroke-dasharray="4 5" opacity="0.6"/>')
    parts.append(section_heading("آب و غذای سالم", (mid + right) / 2, 566))
    row([(item_sealed_water, "آب بطری\nدربسته"), (item_hot_food, "غذای تازه‌پخت\nو داغ")], 626, mid + 4, right, 0.82)
    parts.append(section_heading("مراقبت از پاها", (left + mid) / 2, 566))
    row([(item_socks, "جوراب تمیز|هر روز عوض کنید"), (item_feet, "تاول را\nنترکانید")], 626, left, mid - 4, 0.8)
    parts.append(rule(left + 20, right - 20, 728))
    parts.append(letter("در گرما، ساعت‌های داغ روز را در سایه بمانید", CAPTION, DEEP_RED, x + w / 2, 756))
    picture_page("health-picture", 51, "سلامت در راه", "".join(parts))


if __name__ == "__main__":
    draw_map_ground()
    draw_map()
    draw_selectors()
    draw_chooser()
    draw_slider()
    draw_guide_ground()
    draw_cards()
    draw_titles()
    draw_route_picture()
    draw_needs_picture()
    draw_health_picture()
