# SPDX-License-Identifier: MIT
"""The packing picture: twelve things to take, drawn, each with its caption.
Items are drawn about the origin, about 90 units across."""
from .common import (ASPHALT, GOLD, INK, MAROON, NIGHT, PARCHMENT, PARCHMENT_EDGE, SEPIA, TOPIC_RED,
                     TURQUOISE, WHITE, YELLOW, n)
from .picture_page import PIC, backdrop, caption, picture_page, placed, sun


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


def draw_needs_picture(t, page):
    """Twelve things to take, three to a row, read from the right: papers,
    then what guards against the sun, then what to walk and sleep with."""
    items = [(item_passport, "گذرنامه"),
             (item_passport_copy, "کپی گذرنامه|جدا از اصل آن"),
             (item_name_band, "دستبند نام کودک|با شمارهٔ تلفن شما"),
             (item_hat, "کلاه لبه‌دار"),
             (item_sunglasses, "عینک آفتابی"),
             (item_sunscreen, "کرم ضدآفتاب"),
             (item_rehydration_salts, "پودر او.آر.اس|جبران آب و نمک بدن"),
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
    picture_page("needs-picture", page, "آنچه همراه می‌برید", "".join(parts))
