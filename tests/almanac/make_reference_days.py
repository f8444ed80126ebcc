#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Writes reference_days.inc: the road companion's answers for a few pillars and
days, worked out without any of the app's code or its libraries.

- Prayer times: PyEphem (python3-ephem, the XEphem library, not libnova), with
  refraction off (pressure 0) and the sun's centre at the depression: 17.7° for
  dawn, 0.8333° for sunrise and sunset (upper limb with refraction), 4.5° for
  the evening prayer; noon at the transit; midnight halfway from sunset to the
  next dawn. Times in UTC+3, to the second.
- Iranian solar dates: convertdate.persian (python3-convertdate), which finds
  Nowruz from the March equinox at the Tehran meridian, not ICU's arithmetic.
- Lunar Hijri dates: the Umm al-Qura rule itself, worked month by month with
  PyEphem from 1 Muharram 1445 = 2023-07-19: on the 29th of a month, if the new
  moon came before sunset at Mecca and the moon sets after the sun, the next
  day begins the next month; otherwise the month has 30 days.
- Positions and bearings: the spherical interpolation and bearing formulas
  written out here.

Run it again (with both packages installed) only when a case is added; the
tests read the committed output and need neither package.
"""
import datetime
import math
import pathlib

import ephem
from convertdate import persian

NAJAF = (31.9961, 44.3142)
KARBALA = (32.6164, 44.0323)
KAABA = (21.4225, 39.8262)
MECCA = ("21.4225", "39.8262")
PILLARS = (1, 2, 725, 1451, 1452)
DAYS = (
    ((2024, 12, 21), "a winter day (the solstice)"),
    ((2025, 6, 21), "a summer day (the solstice)"),
    ((2024, 2, 29), "a leap day"),
    ((2025, 3, 20), "the last day of a Persian year (30 Esfand 1403, itself a leap day)"),
    ((2025, 8, 14), "the fortieth day itself, 20 Safar 1447"),
    ((2025, 9, 1), "within the month after the fortieth day"),
    ((2025, 10, 1), "more than a month after it: the next year's"),
)


def unit(lat, lon):
    la, lo = math.radians(lat), math.radians(lon)
    return (math.cos(la) * math.cos(lo), math.cos(la) * math.sin(lo), math.sin(la))


def pillar_position(n):
    f = (n - 1) / 1451
    a, b = unit(*NAJAF), unit(*KARBALA)
    omega = math.acos(sum(x * y for x, y in zip(a, b)))
    wa, wb = math.sin((1 - f) * omega) / math.sin(omega), math.sin(f * omega) / math.sin(omega)
    v = [wa * x + wb * y for x, y in zip(a, b)]
    return math.degrees(math.atan2(v[2], math.hypot(v[0], v[1]))), math.degrees(math.atan2(v[1], v[0]))


def bearing(frm, to):
    p1, p2 = math.radians(frm[0]), math.radians(to[0])
    dl = math.radians(to[1] - frm[1])
    y = math.sin(dl) * math.cos(p2)
    x = math.cos(p1) * math.sin(p2) - math.sin(p1) * math.cos(p2) * math.cos(dl)
    return math.degrees(math.atan2(y, x)) % 360


def prayer_times(n, day):
    lat, lon = pillar_position(n)
    o = ephem.Observer()
    o.lat, o.lon, o.pressure, o.elevation = str(lat), str(lon), 0, 0
    midnight = ephem.Date(datetime.datetime(*day) - datetime.timedelta(hours=3))
    sun = ephem.Sun()

    def crossing(horizon, kind, start):
        o.horizon, o.date = horizon, start
        return getattr(o, kind)(sun, use_center=True)

    dawn = crossing("-17.7", "next_rising", midnight)
    sunrise = crossing("-0.8333", "next_rising", midnight)
    o.date = midnight
    noon = o.next_transit(sun)
    sunset = crossing("-0.8333", "next_setting", midnight)
    evening = crossing("-4.5", "next_setting", midnight)
    next_dawn = crossing("-17.7", "next_rising", sunset)
    times = (dawn, sunrise, noon, sunset, evening, (sunset + next_dawn) / 2)
    # Seconds after the local midnight that begins the day.
    return [round((t - midnight) * 86400) for t in times]


def umm_al_qura_month_starts(until):
    starts = [((1445, 1), datetime.date(2023, 7, 19))]
    while starts[-1][1] <= until:
        (year, month), first = starts[-1]
        day29 = first + datetime.timedelta(days=28)
        o = ephem.Observer()
        o.lat, o.lon, o.pressure, o.horizon = MECCA[0], MECCA[1], 0, "-0:50"
        o.date = ephem.Date(datetime.datetime(day29.year, day29.month, day29.day) - datetime.timedelta(hours=3))
        sunset = o.next_setting(ephem.Sun())
        new_moon = ephem.previous_new_moon(sunset)
        o.date = ephem.Date(sunset - 0.3)
        moonset = o.next_setting(ephem.Moon())
        new_moon_this_month = new_moon > ephem.Date(first)
        length = 29 if new_moon_this_month and moonset > sunset else 30
        month += 1
        if month == 13:
            year, month = year + 1, 1
        starts.append(((year, month), first + datetime.timedelta(days=length)))
    return starts


def lunar_date(day, starts):
    for (ym, first), (_, following) in zip(starts, starts[1:]):
        if first <= day < following:
            return ym[0], ym[1], (day - first).days + 1
    raise ValueError(day)


def arbaeen_countdown(day, starts):
    arbaeens = [first + datetime.timedelta(days=19) for (ym, first) in starts if ym[1] == 2]
    for a in arbaeens:
        offset = (a - day).days
        if offset == 0:
            return "Today", 0, a
        if offset > 0:
            return "Ahead", offset, a
        if -offset <= 30:
            return "Since", -offset, a
    raise ValueError(day)


def main():
    starts = umm_al_qura_month_starts(datetime.date(2026, 12, 31))
    out = ["// Generated by make_reference_days.py; see there how each value was found.", ""]
    out.append("// {pillar, latitude, longitude, qibla bearing}")
    out.append("constexpr PillarCase pillarCases[] = {")
    for n in PILLARS:
        lat, lon = pillar_position(n)
        out.append(f"    {{{n}, {lat:.6f}, {lon:.6f}, {bearing((lat, lon), KAABA):.4f}}},")
    out.append("};")
    out.append(f"constexpr double referenceRoadHeading = {bearing(NAJAF, KARBALA):.4f};")
    out.append("")
    out.append("// {day, Iranian solar date, lunar Hijri date, Arbaeen countdown}")
    out.append("constexpr DayCase dayCases[] = {")
    for day, what in DAYS:
        d = datetime.date(*day)
        side, days, when = arbaeen_countdown(d, starts)
        out.append(f"    // {what}")
        out.append(f"    {{{{{day[0]}, {day[1]}, {day[2]}}}, {{{', '.join(map(str, persian.from_gregorian(*day)))}}}, "
                   f"{{{', '.join(map(str, lunar_date(d, starts)))}}}, "
                   f"{{ArbaeenCountdown::Side::{side}, {days}, {{{when.year}, {when.month}, {when.day}}}}}}},")
    out.append("};")
    out.append("")
    out.append("// {day, pillar, seconds after local midnight: dawn, sunrise, noon, sunset, evening, midnight}")
    out.append("constexpr TimeCase timeCases[] = {")
    for day, _ in DAYS:
        for n in PILLARS:
            out.append(f"    {{{{{day[0]}, {day[1]}, {day[2]}}}, {n}, {{{', '.join(map(str, prayer_times(n, day)))}}}}},")
    out.append("};")
    pathlib.Path(__file__).with_name("reference_days.inc").write_text("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
