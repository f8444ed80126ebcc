# SPDX-License-Identifier: MIT
"""The health picture: the signs of heat illness and what to do at once, safe
water and food, and the care of the feet."""
from .common import (ASPHALT, DEEP_RED, GOLD, INK, NIGHT, PARCHMENT_EDGE, SEPIA, TOPIC_RED, TURQUOISE, WHITE,
                     letter, n)
from .picture_page import CAPTION, PIC, backdrop, caption, picture_page, placed, rule, section_heading, sun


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


def draw_health_picture(t, page):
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
         (sign_confusion, "سردرگمی\nو پریشانی"), (sign_hot_dry_skin, "پوست داغ\nو خشک")], 252, left, right, 0.9)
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
    parts.append(letter("به بیمار بیهوش یا سردرگم آب ندهید؛ ۹۱۱ را بگیرید", CAPTION, DEEP_RED, x + w / 2, 756))
    picture_page("health-picture", page, "سلامت در راه", "".join(parts))
