# SPDX-License-Identifier: MIT
"""The route map: its ground and drawing (the serpentine road with its pillar
marks and the two cities), the four selectors with their pins and callouts,
the category chooser's buttons and hint, and the slider with its view of the
road. Every pin, panel and button stands where the map's tables put it."""
from .common import (ASPHALT, DEEP_RED, DUSK, GOLD, INK, MAROON, NIGHT, PARCHMENT, ROAD_LINE, STONE, WHITE, YELLOW,
                     alias, dome, fa, letter, minaret, n, shadow_rect, write, write_text)
from .pictograms import look, picto

# A category button's caption stands low in its box (the main face's tall ascent
# and its descenders) and the first one reaches the box's right end, so the drawn
# face sits this much below the hit area's top, reaches this much below its bottom
# (into the gap before the next button) and this much past its right end (towards
# the stage's margin): the lettering then stands clear inside the face's rim.
CHOOSER_FACE_TOP, CHOOSER_FACE_BELOW, CHOOSER_FACE_RIGHT = 6, 6, 4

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


def road_path_d(points, dx=0, dy=0):
    return "M" + " L".join(f"{n(x + dx)} {n(y + dy)}" for x, y in points)


def on_vertical_leg(road, x, y):
    """Whether a spot lies inside one of the road's vertical legs, not at a bend."""
    return any(a[0] == b[0] == x and min(a[1], b[1]) + 0.5 < y < max(a[1], b[1]) - 0.5
               for a, b in zip(road, road[1:]))


def draw_map(t):
    ox, oy = t.map_drawing[:2]
    body = []
    body.append(f'<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
                f'<stop offset="0" stop-color="{NIGHT}"/><stop offset="0.55" stop-color="{DUSK}"/>'
                f'<stop offset="1" stop-color="#241a2e"/></linearGradient></defs>')
    width, height = t.map_drawing[2:]
    body.append(f'<rect x="0" y="0" width="{n(width)}" height="{n(height)}" fill="url(#sky)"/>')
    # Faint dunes between the legs, so the serpentine reads as one road over open ground.
    rows = sorted({y for _, y in t.road})
    for y in ((a + b) / 2 for a, b in zip(rows, rows[1:])):
        body.append(f'<path d="M0 {n(y - oy + 22)} Q120 {n(y - oy - 4)} 240 {n(y - oy + 14)} T480 {n(y - oy + 8)} V{n(y - oy + 40)} H0 Z" '
                    f'fill="#34263f" opacity="0.6"/>')
    local = [(x - ox, y - oy) for x, y in t.road]
    d = road_path_d(local)
    body.append(f'<path d="{d}" fill="none" stroke="#000" stroke-opacity="0.3" stroke-width="16" '
                f'stroke-linejoin="round" stroke-linecap="round" transform="translate(2 3)"/>')
    body.append(f'<path d="{d}" fill="none" stroke="{ASPHALT}" stroke-width="14" stroke-linejoin="round" stroke-linecap="round"/>')
    body.append(f'<path d="{d}" fill="none" stroke="{ROAD_LINE}" stroke-width="1" stroke-dasharray="6 6" '
                f'stroke-linejoin="round" opacity="0.8"/>')
    # Pillar marks every 100 along the road, plates with the number every 200.
    marks = []
    plates = []
    for p in [t.first_pillar] + list(range(100, t.last_pillar + 1, 100)) + [t.last_pillar]:
        x, y = t.spot(p)
        x, y = x - ox, y - oy
        vertical = on_vertical_leg(t.road, x + ox, y + oy)
        if vertical:
            marks.append(f'<path d="M{n(x - 9)} {n(y)} H{n(x + 9)}" stroke="{STONE}" stroke-width="2" stroke-linecap="round"/>')
        else:
            marks.append(f'<path d="M{n(x)} {n(y - 9)} V{n(y + 9)}" stroke="{STONE}" stroke-width="2" stroke-linecap="round"/>')
        if p % 200 == 0 or p in (t.first_pillar, t.last_pillar):
            label = fa(p)
            w = 8 + 6.2 * len(label)
            plates.append(f'<rect x="{n(x - w / 2)}" y="{n(y - 7)}" width="{n(w)}" height="14" rx="3" fill="{PARCHMENT}" '
                          f'stroke="{GOLD}" stroke-width="1"/>')
            plates.append(letter(label, 12, INK, x, y + 4.2))
    body += marks + plates
    # The start city at pillar 1 (bottom right) and the destination at 1452 (top left).
    sx, sy = t.road[0][0] - ox, t.road[0][1] - oy
    body.append(f'<g>{dome(sx + 24, sy - 10, 16, 14)}{minaret(sx + 12, sy - 10, 16)}'
                f'<rect x="{n(sx + 8)}" y="{n(sy - 10)}" width="30" height="4" fill="{STONE}"/></g>')
    body.append(letter("نجف", 15, WHITE, sx + 23, sy + 12))
    kx, ky = t.road[-1][0] - ox, t.road[-1][1] - oy
    body.append(f'<g>{dome(kx - 16, ky - 16, 16, 14)}{minaret(kx - 4, ky - 16, 16)}{minaret(kx - 28, ky - 16, 16)}'
                f'<rect x="{n(kx - 32)}" y="{n(ky - 16)}" width="32" height="4" fill="{STONE}"/></g>')
    body.append(letter("کربلا", 18, WHITE, kx - 16, ky + 22))
    write("page.fknaghsheh.svg", (0, 0) + t.map_drawing[2:], "\n".join(body))


def draw_map_ground(t):
    body = [f'<rect width="480" height="800" fill="{NIGHT}"/>',
            f'<rect y="0" width="480" height="72" fill="{MAROON}"/>',
            f'<rect y="70" width="480" height="2" fill="{GOLD}" opacity="0.8"/>',
            letter("نقشهٔ مسیر پیاده‌روی", 30, YELLOW, 462, 36, anchor="start"),
            letter("از نجف تا کربلا، ۱۴۵۲ عمود", 20, WHITE, 462, 60, anchor="start")]
    write("ground-map.svg", (0, 0, 480, 800), "\n".join(body), f' data-pages="{t.map_page}" data-letterbox="#0f1a2e"')


def pin_svg(t, selector, corner, s):
    """A point button: its head over the hit area, its needle down to the road."""
    c = look(selector)
    x0, y0 = corner
    pin = t.pin_size
    head_cx, head_cy, r = 24, 22, 19
    tip = (s[0] - x0, s[1] - y0)
    minx = min(0, tip[0] - 6)
    maxx = max(pin + 3, tip[0] + 6)
    maxy = max(pin + 3, tip[1] + 5)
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
    c = look(selector)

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


def panel_svg(t, selector, corner, s, panel):
    """A callout: the card in the panel area, a ring around its pin and a
    dotted leader from the card up to the pin, so the card plainly belongs to it."""
    px, py = t.panel_at
    panel_w, panel_h = t.panel_size
    head = (corner[0] + 24 - px, corner[1] + 22 - py)
    notch_x = min(max(head[0], 30), panel_w - 30)
    top = min(head[1] - 30, -4)
    vb = (-20, top, panel_w + 40, panel_h - top + 4)
    parts = [f'<path d="M{n(notch_x)} 0 L{n(head[0])} {n(head[1])}" stroke="{YELLOW}" stroke-width="2" '
             f'stroke-dasharray="2 5" stroke-linecap="round" opacity="0.9"/>',
             f'<circle cx="{n(head[0])}" cy="{n(head[1])}" r="26" fill="none" stroke="{YELLOW}" stroke-width="3"/>',
             f'<circle cx="{n(head[0])}" cy="{n(head[1])}" r="30" fill="none" stroke="{YELLOW}" stroke-width="1" opacity="0.6"/>']
    if s is not None:
        sx, sy = s[0] - px, s[1] - py
        parts.append(f'<circle cx="{n(sx)}" cy="{n(sy)}" r="8" fill="none" stroke="{YELLOW}" stroke-width="2"/>')
    parts.append(shadow_rect(0, 0, panel_w, panel_h))
    parts.append(f'<rect x="0" y="0" width="{panel_w}" height="{panel_h}" rx="10" fill="{NIGHT}" stroke="{GOLD}" stroke-width="2"/>')
    parts.append(f'<path d="M{n(notch_x - 12)} 1 L{n(notch_x)} -11 L{n(notch_x + 12)} 1 Z" fill="{NIGHT}" stroke="{GOLD}" '
                 f'stroke-width="2" stroke-linejoin="round"/>')
    parts.append(f'<rect x="{n(notch_x - 11)}" y="0" width="22" height="3" fill="{NIGHT}"/>')
    # The category's mark at the right, where a right-to-left reader starts.
    c = look(selector)
    mark_y, mark_r = (40, 22) if s is not None else (panel_h / 2, 30)
    parts.append(f'<circle cx="{panel_w - 44}" cy="{n(mark_y)}" r="{mark_r}" fill="{c["face"]}" stroke="{GOLD}" stroke-width="2"/>')
    parts.append(picto(selector, panel_w - 44, mark_y, mark_r / 26))
    if s is None:
        if panel not in UNLISTED_TEXT:
            raise SystemExit(f"make_guide_art.py: panel {panel} of {selector} shows no listed point "
                             "and guide_art/map.py has no words for it")
        title, line = UNLISTED_TEXT[panel]
        parts.append(letter(title, 34, YELLOW, 190, 78))
        parts.append(letter(line, 22, WHITE, 190, 120))
        parts.append(f'<path d="M40 142 H340" stroke="{ROAD_LINE}" stroke-width="1" stroke-dasharray="6 6" opacity="0.5"/>')
    return vb, "\n".join(parts)


def draw_selectors(t):
    chooser_x, chooser_y = t.chooser_at
    chooser_w, chooser_h = t.chooser_size
    for row, category in enumerate(t.categories):
        selector = category["selector"]
        places = t.pin_places(category)
        # The selector's own drawing: a frame around its category's chooser
        # button. A selector stands at the stage's origin, so this is in stage units.
        bx = chooser_x
        by = chooser_y + row * t.chooser_pitch
        # It rings the button's drawn face, which stands a little below and to
        # the right of the hit area.
        top = by + CHOOSER_FACE_TOP
        face_w, face_h = chooser_w + CHOOSER_FACE_RIGHT, chooser_h + CHOOSER_FACE_BELOW - CHOOSER_FACE_TOP
        mid = top + face_h / 2
        body = (f'<rect x="{n(bx - 3)}" y="{n(top - 2)}" width="{n(face_w + 6)}" height="{n(face_h + 4)}" rx="12" '
                f'fill="none" stroke="{YELLOW}" stroke-width="2"/>'
                f'<path d="M{n(bx - 12)} {n(mid - 10)} L{n(bx - 4)} {n(mid)} L{n(bx - 12)} {n(mid + 10)} Z" fill="{YELLOW}"/>')
        write(f"{selector}.svg", (bx - 14, by - 4, face_w + 20, chooser_h + CHOOSER_FACE_BELOW + 8), body)
        for entry in category["buttons"]:
            button, panel = entry["name"], entry["panel"]
            corner, s = places[button]
            if s is None:
                vb, pin = badge_svg(selector)
            else:
                vb, pin = pin_svg(t, selector, corner, s)
            write(f"{selector}.{button}.svg", vb, pin)
            vb, callout = panel_svg(t, selector, corner, s, panel)
            write(f"{selector}.{panel}.svg", vb, callout)
    # The panel bed under every selector's panels: what shows until a pin is
    # tapped. One selector's is drawn, the others borrow it.
    interfk_w, interfk_h = t.interfk_size
    body = (shadow_rect(0, 0, interfk_w, interfk_h)
            + f'<rect x="0" y="0" width="{interfk_w}" height="{interfk_h}" rx="10" fill="{DUSK}" stroke="{GOLD}" '
              f'stroke-width="2" stroke-opacity="0.6"/>'
            + letter("نشانه‌ای را روی مسیر لمس کنید", 28, WHITE, interfk_w / 2, 88)
            + letter("تا بدانید آن‌جا چیست و کنار کدام عمود است", 22, ROAD_LINE, interfk_w / 2, 124))
    write("Symbol5b_248.interfk.svg", (0, 0, interfk_w + 3, interfk_h + 4), body)
    for category in t.categories:
        selector = category["selector"]
        if selector != "Symbol5b_248":
            alias(f"{selector}.interfk", "Symbol5b_248.interfk")


def draw_chooser(t):
    # The chooser itself draws nothing of its own; its buttons and selectors do.
    write("Symbol2b_229.svg", (0, 0, 1, 1), '<g/>')
    # Nor do the points' caption clips: the panel's card is their ground.
    for category in t.categories:
        for caption in category["captions"]:
            alias(caption, "Symbol2b_229")
    # sdf: the hint on the first frame, in the panel area below the road.
    ox, oy = t.selector_area[:2]
    x, y = t.interfk_at[0] - ox, t.interfk_at[1] - oy
    interfk_w, interfk_h = t.interfk_size
    body = (shadow_rect(x, y, interfk_w, interfk_h)
            + f'<rect x="{x}" y="{y}" width="{interfk_w}" height="{interfk_h}" rx="10" fill="{DUSK}" stroke="{GOLD}" '
              f'stroke-width="2" stroke-opacity="0.6"/>'
            + letter("یکی از چهار دسته را در بالا برگزینید", 28, WHITE, x + interfk_w / 2, y + 80)
            + letter("تا نشانه‌هایش روی مسیر نمایان شود", 22, ROAD_LINE, x + interfk_w / 2, y + 116)
            + "".join(picto(sel, x + interfk_w / 2 + (i - 1.5) * 60, y + 152, 0.8, on_dark=True)
                      for i, sel in enumerate(c["selector"] for c in t.categories)))
    write("Symbol2b_229.sdf.svg", (0, 0, t.selector_area[2], y + interfk_h + 4), body)
    # The four category buttons: a dark face, the category's colour as a band
    # at the left end (the captions reach the right end), the caption (a text
    # block) over the middle. The face stands a little lower than the hit area
    # and reaches past its right end (CHOOSER_FACE_*), so the caption's ink,
    # which sits low and long, keeps clear of the rim.
    chooser_w, chooser_h = t.chooser_size
    for category in t.categories:
        c = look(category["selector"])
        w = chooser_w + CHOOSER_FACE_RIGHT
        top, bottom = CHOOSER_FACE_TOP, chooser_h + CHOOSER_FACE_BELOW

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
        write(f'{category["chooserButtonClass"]}.svg', (0, 0, w + 3, bottom + 3), body)


def draw_slider(t):
    """The slider: its two buttons and, beside them, a view of the whole road
    that its motion carries up towards the destination and down to the start."""
    first, last = t.first_pillar, t.last_pillar
    # The window stands a gap to the right of the two buttons, as tall as both.
    button, gap = t.slider_button, t.slider_gap
    win_x, win_w, win_h = button + gap, 96, 2 * button + gap
    road_x = win_x + 40
    bottom, top = 96, -104       # pillar 1 and pillar 1452 on the strip, at rest
    def at(p):
        return bottom - (p - first) / (last - first) * (bottom - top)
    strip = [f'<rect x="{win_x}" y="{top - 40}" width="{win_w}" height="{bottom - top + 70}" fill="{NIGHT}"/>',
             f'<path d="M{road_x} {n(at(1))} V{n(at(last))}" stroke="{ASPHALT}" stroke-width="8" stroke-linecap="round"/>',
             f'<path d="M{road_x} {n(at(1))} V{n(at(last))}" stroke="{ROAD_LINE}" stroke-width="1" stroke-dasharray="3 3"/>']
    for p in list(range(100, last, 100)):
        y = at(p)
        long = p % 200 == 0
        strip.append(f'<path d="M{road_x - (6 if long else 5)} {n(y)} H{road_x + (6 if long else 5)}" stroke="{STONE}" stroke-width="{2 if long else 1}"/>')
        # 1400 stands too close to the last pillar's own label to carry one.
        if long and p != 1400:
            strip.append(letter(fa(p), 12, WHITE, road_x + 10, y + 4, anchor="end"))
    strip.append(letter(fa(first), 12, YELLOW, road_x + 10, at(first) + 4, anchor="end"))
    strip.append(letter(fa(last), 12, YELLOW, road_x + 10, at(last) + 4, anchor="end"))
    strip.append(dome(road_x - 20, at(first) + 6, 10, 9))
    strip.append(letter("نجف", 13, WHITE, road_x - 20, at(first) + 17))
    strip.append(dome(road_x - 22, at(last) + 2, 10, 9) + dome(road_x - 10, at(last) + 2, 8, 7))
    strip.append(letter("کربلا", 13, WHITE, road_x - 17, at(last) - 17))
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
    write_text("Symbol5copy3b_247.motion", motion)

    def arrow_button(up):
        s, c = button, button / 2
        ends, tip = (c + 6, c - 6) if up else (c - 6, c + 6)
        chevron = f"M{n(c - 12)} {n(ends)} L{n(c)} {n(tip)} L{n(c + 12)} {n(ends)}"

        def face(dy, fill, rim, rim_w):
            return (f'<rect x="1" y="{1 + dy}" width="{s - 2}" height="{s - 2}" rx="10" fill="{fill}" stroke="{rim}" stroke-width="{rim_w}"/>'
                    f'<path d="{chevron}" transform="translate(0 {dy})" fill="none" stroke="{YELLOW}" stroke-width="5" '
                    f'stroke-linecap="round" stroke-linejoin="round"/>')
        return (f'<g id="up">{shadow_rect(1, 1, s - 2, s - 2)}{face(0, MAROON, GOLD, 2)}</g>\n'
                f'<g id="over">{shadow_rect(1, 1, s - 2, s - 2)}{face(0, "#6a2033", "#fff0b0", 3)}</g>\n'
                f'<g id="down">{face(2, "#2e0a14", GOLD, 2)}</g>')
    write("Symbol5copy3b_247.button_3.svg", (0, 0, button + 3, button + 4), arrow_button(True))
    write("Symbol5copy3b_247.button_2.svg", (0, 0, button + 3, button + 4), arrow_button(False))




def draw(t):
    draw_map_ground(t)
    draw_map(t)
    draw_selectors(t)
    draw_chooser(t)
    draw_slider(t)
