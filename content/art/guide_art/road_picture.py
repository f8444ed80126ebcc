# SPDX-License-Identifier: MIT
"""The road picture: the walkers' road to scale from the start city to the
destination, the city's stretch before pillar 1, a mark every 10 km and the
two nights' usual stops."""
from .common import (ASPHALT, GOLD, INK, NIGHT, PARCHMENT, ROAD_LINE, SEPIA, STONE, dome, fa, letter,
                     minaret, n)
from .picture_page import CAPTION, NOTE, picture_page, placed


def night_stop():
    """A night's stop: a station's tent under the crescent moon."""
    return (f'<circle r="15" fill="{NIGHT}" stroke="{GOLD}" stroke-width="1.5"/>'
            f'<path d="M-9 9 L0 -3 L9 9 Z" fill="{PARCHMENT}" stroke="{PARCHMENT}" stroke-width="1" stroke-linejoin="round"/>'
            f'<path d="M-2 9 L0 4 L2 9 Z" fill="{NIGHT}"/>'
            f'<path d="M3 -11 A5 5 0 1 0 8 -4 A4 4 0 0 1 3 -11 Z" fill="{GOLD}"/>')


def draw_route_picture(t, page):
    """The road upwards from the start city to the destination, to scale: the
    stretch inside the start city, then the numbered pillars with a mark every
    200 (10 km), and the two nights' usual stops."""
    road_x = 250
    first, last = t.first_pillar, t.last_pillar
    y1, y2 = 620, 262       # pillar 1 and pillar 1452
    per_km = (y1 - y2) / ((last - first) * 0.05)
    city = y1 + 9 * per_km  # where the walk leaves the shrine, about 9 km before pillar 1

    def at(p):
        return y1 - (p - first) / (last - first) * (y1 - y2)

    parts = [
        # The city stretch: the same road between the city's own numbered pillars.
        f'<path d="M{road_x} {n(city)} V{y1}" stroke="#6a6a70" stroke-width="22" stroke-linecap="round"/>',
        f'<path d="M{road_x} {n(city)} V{y1}" stroke="{ROAD_LINE}" stroke-width="2" stroke-dasharray="3 5"/>',
        f'<path d="M{road_x} {y1} V{y2 - 6}" stroke="{ASPHALT}" stroke-width="22" stroke-linecap="round"/>',
        f'<path d="M{road_x} {y1} V{y2 - 6}" stroke="{ROAD_LINE}" stroke-width="2" stroke-dasharray="8 8"/>',
        # the walkers' side of the road
        f'<path d="M{road_x - 16} {y1} V{y2 - 6}" stroke="{STONE}" stroke-width="4" stroke-linecap="round"/>']
    for yy in range(round(city) - 8, y1 + 2, -12):
        parts.append(f'<circle cx="{road_x - 16}" cy="{yy}" r="2" fill="{SEPIA}"/>')
    for p in range(first + 100, last, 100):
        parts.append(f'<path d="M{road_x - 20} {n(at(p))} H{road_x - 12}" stroke="{SEPIA}" stroke-width="2" stroke-linecap="round"/>')
    # Every 200 pillars: the pillar's number, and how far it is from pillar 1.
    for km in range(0, 80, 10):
        p = first + km * 20
        yy = at(p)
        parts.append(f'<rect x="{road_x - 22}" y="{n(yy - 10)}" width="8" height="20" rx="2" fill="{STONE}" stroke="{INK}" stroke-width="1"/>')
        parts.append(letter(f"عمود {fa(p)}", 20, INK, road_x - 30, yy + 6, anchor="start"))
        parts.append(letter(f"{fa(km)} کیلومتر از عمود ۱" if km else "آغاز عمودها", NOTE, SEPIA, road_x - 30, yy + 24, anchor="start"))
    # The last pillar stands only 51 after 1401: it is marked on the road and
    # named on the other side.
    yy = at(last)
    parts.append(f'<path d="M{road_x + 11} {n(yy)} H{road_x + 22}" stroke="{INK}" stroke-width="2" stroke-linecap="round"/>')
    parts.append(f'<circle cx="{road_x}" cy="{n(yy)}" r="5" fill="{GOLD}" stroke="{INK}" stroke-width="1"/>')
    parts.append(letter(f"عمود {fa(last)}", 22, INK, road_x + 28, yy + 7, anchor="end"))
    # The two nights, at the pillars the tips name.
    for pillar, night in ((500, "شب اول"), (1000, "شب دوم")):
        yy = at(pillar)
        parts.append(f'<path d="M{road_x + 11} {n(yy)} H{road_x + 40}" stroke="{NIGHT}" stroke-width="2" stroke-dasharray="2 4" stroke-linecap="round"/>')
        parts.append(f'<circle cx="{road_x}" cy="{n(yy)}" r="4" fill="{GOLD}" stroke="{INK}" stroke-width="1"/>')
        parts.append(placed(night_stop(), road_x + 58, yy))
        parts.append(letter(night, CAPTION, INK, road_x + 80, yy - 2, anchor="end"))
        parts.append(letter(f"نزدیک عمود {fa(pillar)}", NOTE, SEPIA, road_x + 80, yy + 17, anchor="end"))
    # The stretch before pillar 1, bracketed, and why the city's own pillars' numbers differ.
    bx = road_x + 18
    parts.append(f'<path d="M{bx} {y1 + 2} h5 V{n(city)} h-5" fill="none" stroke="{SEPIA}" stroke-width="2" stroke-linejoin="round"/>')
    city_lines = ["حدود ۹ کیلومتر در شهر نجف", "پیش از عمود ۱؛ عمودهای شهر", "شمارهٔ جداگانه دارند"]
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
    picture_page("route-picture", page, "از نجف تا کربلا: حدود ۸۰ کیلومتر", "".join(parts))
