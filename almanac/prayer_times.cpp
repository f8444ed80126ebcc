// SPDX-License-Identifier: MIT
// The sun's place comes from libnova: its VSOP87 position, carried from the
// J2000 equator to the equator of the date (libnova's solar coordinates are
// referred to J2000, while its sidereal time is of the date; left as they are,
// every time here came out 80 s early in 2025), then turned into altitude and
// hour angle for the place. libnova's rise, set and transit routine gives the
// first guess of each crossing (it gives the next crossing after the instant
// it is handed, so every event is asked for from the local midnight that
// begins the day, and the next dawn from the day's sunset); that routine's
// interpolation alone can be a minute and a half off at 17.7°, so a few secant
// steps on the altitude itself settle each crossing to well under a second.
#include "almanac/prayer_times.hpp"

#include <libnova/precession.h>
#include <libnova/rise_set.h>
#include <libnova/sidereal_time.h>
#include <libnova/solar.h>
#include <libnova/transform.h>

#include <cmath>
#include <cstdio>
#include <functional>

namespace amud::almanac {

namespace {

constexpr double unixEpochJulianDay = 2440587.5;
constexpr double secondInDays = 1.0 / 86400.0;

void sunOfDate(double julianDay, ln_equ_posn* position)
{
    ln_equ_posn j2000 {};
    ln_get_solar_equ_coords(julianDay, &j2000);
    ln_get_equ_prec(&j2000, julianDay, position);
}

class SunAt {
public:
    explicit SunAt(GeoPoint place) : observer_ {place.longitude, place.latitude} {}

    double altitude(double julianDay) const
    {
        ln_equ_posn sun {};
        sunOfDate(julianDay, &sun);
        ln_hrz_posn horizontal {};
        ln_get_hrz_from_equ(&sun, const_cast<ln_lnlat_posn*>(&observer_), julianDay, &horizontal);
        return horizontal.alt;
    }

    // The sun's hour angle in degrees, from −180 to 180: 0 at the transit.
    double hourAngle(double julianDay) const
    {
        ln_equ_posn sun {};
        sunOfDate(julianDay, &sun);
        const double angle = ln_get_apparent_sidereal_time(julianDay) * 15.0 + observer_.lng - sun.ra;
        return std::remainder(angle, 360.0);
    }

    // libnova's guesses of the crossings of an altitude after the instant.
    std::optional<ln_rst_time> crossings(double fromJulianDay, double altitudeDegrees) const
    {
        ln_rst_time rst {};
        // 0: it rises and sets; 1: it stays above the altitude all day; -1: below.
        if (ln_get_body_rst_horizon(fromJulianDay, const_cast<ln_lnlat_posn*>(&observer_), sunOfDate,
                                    altitudeDegrees, &rst) != 0)
            return std::nullopt;
        return rst;
    }

private:
    ln_lnlat_posn observer_;
};

// The root of f near the guess, by secant steps a minute apart to start with.
double settle(const std::function<double(double)>& f, double guess)
{
    double a = guess - 60 * secondInDays, b = guess + 60 * secondInDays;
    double fa = f(a), fb = f(b);
    for (int step = 0; step < 8 && fb != fa && std::abs(b - a) > 0.01 * secondInDays; ++step) {
        const double next = b - fb * (b - a) / (fb - fa);
        a = b;
        fa = fb;
        b = next;
        fb = f(b);
    }
    return b;
}

}  // namespace

std::optional<PrayerTimes> prayerTimes(CivilDate day, GeoPoint place)
{
    const double localMidnight = unixEpochJulianDay + double(daysSinceEpoch(day)) - iraqUtcOffsetMinutes / 1440.0;
    const SunAt sun(place);
    auto crossing = [&](double guess, double altitude) {
        return settle([&](double t) { return sun.altitude(t) - altitude; }, guess);
    };

    const auto dawn = sun.crossings(localMidnight, -dawnDepressionDegrees);
    const auto horizon = sun.crossings(localMidnight, -horizonDepressionDegrees);
    const auto evening = sun.crossings(localMidnight, -eveningDepressionDegrees);
    if (!dawn || !horizon || !evening)
        return std::nullopt;
    const double sunset = crossing(horizon->set, -horizonDepressionDegrees);
    const auto nextDawn = sun.crossings(sunset, -dawnDepressionDegrees);
    if (!nextDawn)
        return std::nullopt;

    auto minutes = [&](double julianDay) { return int(std::lround((julianDay - localMidnight) * 1440.0)); };
    return PrayerTimes {
        .dawn = minutes(crossing(dawn->rise, -dawnDepressionDegrees)),
        .sunrise = minutes(crossing(horizon->rise, -horizonDepressionDegrees)),
        .noon = minutes(settle([&](double t) { return sun.hourAngle(t); }, horizon->transit)),
        .sunset = minutes(sunset),
        .evening = minutes(crossing(evening->set, -eveningDepressionDegrees)),
        .midnight = minutes((sunset + crossing(nextDawn->rise, -dawnDepressionDegrees)) / 2),
    };
}

std::string clockTime(int minutesAfterMidnight)
{
    const int onClock = ((minutesAfterMidnight % 1440) + 1440) % 1440;
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", onClock / 60, onClock % 60);
    return text;
}

}  // namespace amud::almanac
