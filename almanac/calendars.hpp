// SPDX-License-Identifier: MIT
// The Iranian solar (Hijri Shamsi) and the lunar Hijri dates of a day, by ICU's
// calendars: `persian`, and `islamic-umalqura`, whose months follow the Umm
// al-Qura tables. Lunar months in Iraq begin by sighting, so the lunar date
// can differ from the one the walkers see by a day; the texts say so.
//
// One IcuCalendar wraps one ICU calendar object; ICU's status codes stay in
// here, and a failure (no calendar data) comes out as an empty optional.
#pragma once

#include "almanac/civil_date.hpp"

#include <memory>
#include <optional>

namespace amud::almanac {

// A date of a calendar other than the Gregorian one.
struct CalendarDate {
    int year = 0;
    int month = 1;  // 1 to 12: Farvardin…Esfand, or Muharram…Dhu al-Hijjah
    int day = 1;

    auto operator<=>(const CalendarDate&) const = default;
};

enum class CalendarKind { IranianSolar, LunarHijri };

class IcuCalendar {
public:
    static std::optional<IcuCalendar> open(CalendarKind kind);

    // The date of this calendar on the given Gregorian day.
    std::optional<CalendarDate> dateOf(CivilDate day) const;
    // The Gregorian day of a date of this calendar (a day past the month's end
    // rolls into the next month, as ICU does).
    std::optional<CivilDate> civilDateOf(CalendarDate date) const;

private:
    // ICU's UCalendar, an opaque pointer.
    struct Close {
        void operator()(void* calendar) const;
    };
    explicit IcuCalendar(void* calendar) : calendar_(calendar) {}

    std::unique_ptr<void, Close> calendar_;
};

// Where today stands against the fortieth day, 20 Safar: the days still to go
// (0 on the day itself), or, within the thirty days after it, the days since.
struct ArbaeenCountdown {
    enum class Side { Ahead, Today, Since } side = Side::Ahead;
    int days = 0;
    CivilDate arbaeen;  // the Gregorian day of that 20 Safar
};

inline constexpr int arbaeenMonth = 2;  // Safar
inline constexpr int arbaeenDay = 20;
inline constexpr int daysSinceArbaeenShown = 30;

std::optional<ArbaeenCountdown> arbaeenCountdown(const IcuCalendar& lunar, CivilDate today);

}  // namespace amud::almanac
