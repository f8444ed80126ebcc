# SPDX-License-Identifier: MIT
"""The guide's section: the ground every guide page shares, each tip card's
parchment and each topic title's band, at the boxes the guide's tables give."""
from .common import DEEP_RED, DUSK, GOLD, SEPIA, STONE, TOPIC_RED, n, parchment, shadow_rect, write

GUIDE_LETTERBOX = "#2b1d12"


def guide_ground_body():
    """The ground every guide page shares: a warm dusk, with a row of the
    road's pillars at the foot of the page on either side of the card."""
    parts = [f'<defs><linearGradient id="dusk" x1="0" y1="0" x2="0" y2="1">'
             f'<stop offset="0" stop-color="#3a0d19"/><stop offset="0.6" stop-color="{DUSK}"/>'
             f'<stop offset="1" stop-color="#1c1424"/></linearGradient></defs>',
             '<rect width="480" height="800" fill="url(#dusk)"/>',
             f'<rect y="84" width="480" height="1" fill="{GOLD}" opacity="0.35"/>']
    for x in (10, 458):
        for i, y in enumerate(range(170, 800, 90)):
            h = 30 + i * 4
            parts.append(f'<rect x="{x}" y="{y}" width="12" height="{h}" rx="2" fill="{STONE}" opacity="0.16"/>'
                         f'<rect x="{x - 1}" y="{y - 4}" width="14" height="5" rx="1" fill="{GOLD}" opacity="0.2"/>')
    return "".join(parts)


def draw_guide_ground(t):
    write("ground-guide.svg", (0, 0, 480, 800), guide_ground_body(),
          f' data-pages="{t.card_pages()}" data-letterbox="{GUIDE_LETTERBOX}"')


def draw_cards(t):
    for card in t.cards():
        name, w, h = card["class"], card["width"], card["height"]
        pad_x = 14
        top = -4
        bottom = min(h + 10, t.stage[1] - 6 - t.card_top)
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


def draw_titles(t):
    """A topic's title: a band of topic red behind its pale-yellow words (whose
    own highlight is the same red), a gold rim with a deep red line inside it,
    and a small diamond at the reading end."""
    for title in t.titles():
        name, w, h = title["class"], title["width"], title["height"]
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



def draw(t):
    draw_guide_ground(t)
    draw_cards(t)
    draw_titles(t)
