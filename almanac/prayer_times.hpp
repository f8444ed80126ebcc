// SPDX-License-Identifier: MIT
// The day's prayer times at a place, as Iranian calendars reckon them (the
// Institute of Geophysics, Tehran): dawn with the sun 17.7° below the horizon;
// sunrise and sunset with its upper limb on the horizon (0.833° with
// refraction); noon at its transit; the evening prayer at 4.5° below; and the
// religious midnight halfway between sunset and the next dawn. The sun's
// position and its crossings of those depressions come from libnova.
//
// Times are whole minutes after the local midnight that starts the day, in
// Iraq's time (UTC+3), rounded to the nearest minute; midnight may pass 24:00
// (1440 minutes or more) and then falls on the next day.
#pragma once

#include "almanac/civil_date.hpp"
#include "almanac/geo_point.hpp"

#include <optional>
#include <string>

namespace amud::almanac {

inline constexpr double dawnDepressionDegrees = 17.7;
inline constexpr double horizonDepressionDegrees = 0.833;
inline constexpr double eveningDepressionDegrees = 4.5;

struct PrayerTimes {
    int dawn = 0;
    int sunrise = 0;
    int noon = 0;
    int sunset = 0;
    int evening = 0;
    int midnight = 0;
};

// Empty where the sun never reaches one of the depressions that day, which
// happens only far nearer the poles than the walkers' road.
std::optional<PrayerTimes> prayerTimes(CivilDate day, GeoPoint place);

// "HH:MM" on the 24-hour clock; a time past midnight is written as the next
// day's clock shows it.
std::string clockTime(int minutesAfterMidnight);

}  // namespace amud::almanac
