// SPDX-License-Identifier: MIT
// The road companion's calculations against values worked out without the app's
// code, ICU or libnova: reference_days.inc, written by make_reference_days.py
// from PyEphem (the sun and the moon), convertdate (the Iranian solar calendar)
// and the Umm al-Qura rule worked month by month (the lunar Hijri calendar); that
// script says how. Times must agree within a minute, dates and days exactly.
#include "almanac/calendars.hpp"
#include "almanac/civil_date.hpp"
#include "almanac/prayer_times.hpp"
#include "almanac/road_geometry.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace amud::almanac {
namespace {

struct PillarCase {
    int pillar;
    double latitude, longitude, qibla;
};
struct DayCase {
    CivilDate day;
    CalendarDate solar, lunar;
    ArbaeenCountdown countdown;
};
struct TimeCase {
    CivilDate day;
    int pillar;
    int seconds[6];  // dawn, sunrise, noon, sunset, evening, midnight
};

#include "reference_days.inc"

TEST(RoadGeometry, PillarsStandOnTheLineBetweenTheShrines)
{
    for (const PillarCase& c : pillarCases) {
        SCOPED_TRACE("pillar " + std::to_string(c.pillar));
        const GeoPoint at = pillarPosition(c.pillar);
        EXPECT_NEAR(at.latitude, c.latitude, 1e-6);
        EXPECT_NEAR(at.longitude, c.longitude, 1e-6);
        EXPECT_NEAR(qiblaBearingDegrees(at), c.qibla, 1e-3);
    }
    EXPECT_NEAR(roadHeadingDegrees(), referenceRoadHeading, 1e-3);
}

TEST(RoadGeometry, BearingsCoverEveryQuarter)
{
    // A position angle read the wrong way round would give the reverse bearing.
    const GeoPoint origin {30, 40};
    EXPECT_NEAR(bearingDegrees(origin, {31, 40}), 0, 1e-9);
    EXPECT_NEAR(bearingDegrees(origin, {30, 41}), 89.75, 0.01);
    EXPECT_NEAR(bearingDegrees(origin, {29, 40}), 180, 1e-9);
    EXPECT_NEAR(bearingDegrees(origin, {30, 39}), 270.25, 0.01);
}

TEST(PrayerTimes, AgreeWithAnIndependentEphemerisWithinAMinute)
{
    for (const TimeCase& c : timeCases) {
        SCOPED_TRACE(isoDate(c.day) + " at pillar " + std::to_string(c.pillar));
        const auto times = prayerTimes(c.day, pillarPosition(c.pillar));
        ASSERT_TRUE(times);
        const int minutes[6] = {times->dawn, times->sunrise, times->noon, times->sunset, times->evening, times->midnight};
        const char* names[6] = {"dawn", "sunrise", "noon", "sunset", "evening", "midnight"};
        for (int i = 0; i < 6; ++i)
            EXPECT_LE(std::abs(minutes[i] * 60 - c.seconds[i]), 60) << names[i];
    }
}

TEST(PrayerTimes, ClockTimesAreTwoDigitsAndWrapPastMidnight)
{
    EXPECT_EQ(clockTime(5 * 60 + 3), "05:03");
    EXPECT_EQ(clockTime(23 * 60 + 59), "23:59");
    EXPECT_EQ(clockTime(24 * 60 + 7), "00:07");
}

TEST(Calendars, SolarAndLunarDatesAgreeWithIndependentReckonings)
{
    const auto solar = IcuCalendar::open(CalendarKind::IranianSolar);
    const auto lunar = IcuCalendar::open(CalendarKind::LunarHijri);
    ASSERT_TRUE(solar && lunar);
    for (const DayCase& c : dayCases) {
        SCOPED_TRACE(isoDate(c.day));
        EXPECT_EQ(solar->dateOf(c.day), c.solar);
        EXPECT_EQ(lunar->dateOf(c.day), c.lunar);
        EXPECT_EQ(lunar->civilDateOf(c.lunar), c.day);
        const auto countdown = arbaeenCountdown(*lunar, c.day);
        ASSERT_TRUE(countdown);
        EXPECT_EQ(countdown->side, c.countdown.side);
        EXPECT_EQ(countdown->days, c.countdown.days);
        EXPECT_EQ(countdown->arbaeen, c.countdown.arbaeen);
    }
}

TEST(CivilDate, ParsesOnlyRealDaysInTheIsoForm)
{
    struct Case {
        const char* text;
        bool valid;
    } cases[] = {
        {"2024-02-29", true},  {"2025-02-29", false}, {"2025-04-31", false}, {"2025-13-01", false},
        {"2025-00-10", false}, {"2025-1-01", false},  {"2025-01-1", false},  {"25-01-01", false},
        {"2025/01/01", false}, {"2025-01-01x", false}, {"+025-01-01", false}, {"0000-01-01", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseIsoDate(c.text).has_value(), c.valid);
    }
    EXPECT_EQ(parseIsoDate("2024-02-29"), (CivilDate {2024, 2, 29}));
}

TEST(CivilDate, IraqsDateTurnsAtTwentyOneHoursUtc)
{
    // 2025-03-20 20:59:59 UTC is 23:59:59 in Iraq; a second later it is the 21st.
    const std::int64_t beforeMidnight = daysSinceEpoch({2025, 3, 20}) * 86400 + 20 * 3600 + 3599;
    EXPECT_EQ(iraqDateAt(beforeMidnight), (CivilDate {2025, 3, 20}));
    EXPECT_EQ(iraqDateAt(beforeMidnight + 1), (CivilDate {2025, 3, 21}));
    EXPECT_EQ(iraqDateAt(-1), (CivilDate {1970, 1, 1}));
    EXPECT_EQ(addDays({2024, 2, 28}, 1), (CivilDate {2024, 2, 29}));
    EXPECT_EQ(addDays({2024, 3, 1}, -1), (CivilDate {2024, 2, 29}));
}

}  // namespace
}  // namespace amud::almanac
