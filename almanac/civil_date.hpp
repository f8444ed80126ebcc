// SPDX-License-Identifier: MIT
// A day of the Gregorian calendar, as the platform hands "today" to the core.
// The core never reads the clock: the window and amud-sim work out today's
// date in Iraq's time (UTC+3, all year) and pass it in. Day arithmetic goes
// through std::chrono's calendar, so an impossible date (2025-02-29) is never
// made and is refused when parsed.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace amud::almanac {

// Iraq keeps UTC+3 the whole year, with no daylight saving.
inline constexpr int iraqUtcOffsetMinutes = 180;

struct CivilDate {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31

    auto operator<=>(const CivilDate&) const = default;
};

// "YYYY-MM-DD" with four, two and two digits, naming a day that exists
// (years 1 to 9999); anything else is empty.
std::optional<CivilDate> parseIsoDate(std::string_view text);
std::string isoDate(CivilDate date);

// Days since 1970-01-01 (negative before it), and back.
std::int64_t daysSinceEpoch(CivilDate date);
CivilDate dateOfDaysSinceEpoch(std::int64_t days);
CivilDate addDays(CivilDate date, int days);

// The date in Iraq at an instant given as seconds since 1970-01-01 UTC.
CivilDate iraqDateAt(std::int64_t unixSeconds);

}  // namespace amud::almanac
