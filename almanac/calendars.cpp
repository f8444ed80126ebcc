// SPDX-License-Identifier: MIT
// Every conversion goes through UTC noon of the day, so no time zone can move
// it to a neighbouring day.
#include "almanac/calendars.hpp"

#include <unicode/ucal.h>

#include <cmath>

namespace amud::almanac {

namespace {

// Converts between Gregorian days and the dates of an ICU calendar, and builds the count of days
// to or from 20 Safar on that. Both conversions load a moment into the one wrapped UCalendar and
// read the result back, so even the const methods change shared state, and calls on one object
// must not overlap. The countdown makes a round trip: today to its lunar year, then that year's 20
// Safar back to a Gregorian day.
constexpr UChar utcZone[] = {u'U', u'T', u'C', 0};
constexpr double millisPerDay = 86'400'000.0;

const char* localeOf(CalendarKind kind)
{
    switch (kind) {
    case CalendarKind::IranianSolar: return "fa_IR@calendar=persian";
    case CalendarKind::LunarHijri: return "ar_SA@calendar=islamic-umalqura";
    }
    return "";
}

}  // namespace

void IcuCalendar::Close::operator()(void* calendar) const
{
    ucal_close(static_cast<UCalendar*>(calendar));
}

std::optional<IcuCalendar> IcuCalendar::open(CalendarKind kind)
{
    UErrorCode status = U_ZERO_ERROR;
    UCalendar* calendar = ucal_open(utcZone, -1, localeOf(kind), UCAL_DEFAULT, &status);
    // U_FAILURE lets ICU's warnings pass, such as a locale fallback. On a failure no IcuCalendar
    // takes ownership, so a handle returned along with it is closed here.
    if (U_FAILURE(status)) {
        if (calendar)
            ucal_close(calendar);
        return std::nullopt;
    }
    return IcuCalendar(calendar);
}

std::optional<CalendarDate> IcuCalendar::dateOf(CivilDate day) const
{
    UErrorCode status = U_ZERO_ERROR;
    auto* calendar = static_cast<UCalendar*>(calendar_.get());
    ucal_clear(calendar);
    ucal_setMillis(calendar, (double(daysSinceEpoch(day)) + 0.5) * millisPerDay, &status);
    // ICU counts months from 0. Its calls do nothing once status holds a failure, so one check
    // afterwards covers them all.
    const CalendarDate date {ucal_get(calendar, UCAL_YEAR, &status), ucal_get(calendar, UCAL_MONTH, &status) + 1,
                             ucal_get(calendar, UCAL_DATE, &status)};
    if (U_FAILURE(status))
        return std::nullopt;
    return date;
}

std::optional<CivilDate> IcuCalendar::civilDateOf(CalendarDate date) const
{
    UErrorCode status = U_ZERO_ERROR;
    auto* calendar = static_cast<UCalendar*>(calendar_.get());
    ucal_clear(calendar);
    // This sets no milliseconds, so the clear before it keeps those of an earlier conversion out.
    ucal_setDateTime(calendar, date.year, date.month - 1, date.day, 12, 0, 0, &status);
    const UDate millis = ucal_getMillis(calendar, &status);
    if (U_FAILURE(status))
        return std::nullopt;
    // Noon of 1969-12-31 gives -0.5, which floors to day -1; truncation would make it day 0.
    return dateOfDaysSinceEpoch(static_cast<std::int64_t>(std::floor(millis / millisPerDay)));
}

std::optional<ArbaeenCountdown> arbaeenCountdown(const IcuCalendar& lunar, CivilDate today)
{
    const auto lunarToday = lunar.dateOf(today);
    if (!lunarToday)
        return std::nullopt;
    auto arbaeenOfYear = [&](int year) { return lunar.civilDateOf({year, arbaeenMonth, arbaeenDay}); };
    const auto thisYear = arbaeenOfYear(lunarToday->year);
    if (!thisYear)
        return std::nullopt;
    const int offset = int(daysSinceEpoch(*thisYear) - daysSinceEpoch(today));
    if (offset == 0)
        return ArbaeenCountdown {ArbaeenCountdown::Side::Today, 0, *thisYear};
    if (offset > 0)
        return ArbaeenCountdown {ArbaeenCountdown::Side::Ahead, offset, *thisYear};
    // Day 30 still counts as Since; day 31 goes on to next year's date. Thirty days after 20 Safar
    // is still the third lunar month, so last year's date is never needed.
    if (-offset <= daysSinceArbaeenShown)
        return ArbaeenCountdown {ArbaeenCountdown::Side::Since, -offset, *thisYear};
    const auto nextYear = arbaeenOfYear(lunarToday->year + 1);
    if (!nextYear)
        return std::nullopt;
    return ArbaeenCountdown {ArbaeenCountdown::Side::Ahead, int(daysSinceEpoch(*nextYear) - daysSinceEpoch(today)),
                             *nextYear};
}

}  // namespace amud::almanac
