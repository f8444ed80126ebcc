// SPDX-License-Identifier: MIT
#include "almanac/civil_date.hpp"

#include "base/numbers.hpp"

#include <chrono>
#include <cstdio>

namespace amud::almanac {

namespace {

// Converts days between text, CivilDate and a count from 1970-01-01, with std::chrono doing the
// calendar arithmetic. Shifting a date and finding Iraq's date both go through that day count, so
// month ends and leap years need no code here. The conversion to chrono does not check the date;
// only the parser asks whether the day exists.
std::chrono::year_month_day toChrono(CivilDate date)
{
    return {std::chrono::year {date.year}, std::chrono::month {unsigned(date.month)},
            std::chrono::day {unsigned(date.day)}};
}

std::optional<int> digitsAt(std::string_view text, std::size_t at, std::size_t count)
{
    const std::string_view digits = text.substr(at, count);
    // Rejects signs and spaces before the number is parsed, so "+1" cannot pass as a two-digit
    // month.
    if (digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    return parseWholeNumber<int>(digits);
}

}  // namespace

std::optional<CivilDate> parseIsoDate(std::string_view text)
{
    // The length is tested first, which keeps the two index reads within the text.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const auto year = digitsAt(text, 0, 4), month = digitsAt(text, 5, 2), day = digitsAt(text, 8, 2);
    if (!year || !month || !day || *year < 1)
        return std::nullopt;
    const CivilDate date {*year, *month, *day};
    // Month 13 or 2025-02-29 converts without complaint and is refused only here.
    if (!toChrono(date).ok())
        return std::nullopt;
    return date;
}

std::string isoDate(CivilDate date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::int64_t daysSinceEpoch(CivilDate date)
{
    return std::chrono::sys_days(toChrono(date)).time_since_epoch().count();
}

CivilDate dateOfDaysSinceEpoch(std::int64_t days)
{
    const std::chrono::year_month_day ymd {std::chrono::sys_days {std::chrono::days {days}}};
    return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day()))};
}

CivilDate addDays(CivilDate date, int days)
{
    return dateOfDaysSinceEpoch(daysSinceEpoch(date) + days);
}

CivilDate iraqDateAt(std::int64_t unixSeconds)
{
    // 75600 (21:00 UTC) becomes 86400, day 1, so Iraq already has 1970-01-02. -10801 becomes -1,
    // and the division below gives day -1, 1969-12-31.
    const std::int64_t local = unixSeconds + std::int64_t(iraqUtcOffsetMinutes) * 60;
    // Floor division, so an instant before 1970 still lands on its own day.
    const std::int64_t days = local >= 0 ? local / 86400 : -((-local + 86399) / 86400);
    return dateOfDaysSinceEpoch(days);
}

}  // namespace amud::almanac
