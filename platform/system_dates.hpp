// SPDX-License-Identifier: MIT
// Today as the window and amud-sim tell the core: the system clock's date in
// Iraq's time, or the date a --today option fixed.
#pragma once

#include "almanac/civil_date.hpp"
#include "app/services.hpp"

#include <chrono>
#include <optional>

namespace amud {

class SystemDates final : public DateSource {
public:
    explicit SystemDates(std::optional<almanac::CivilDate> fixed = std::nullopt) : fixed_(fixed) {}

    almanac::CivilDate today() override
    {
        if (fixed_)
            return *fixed_;
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        return almanac::iraqDateAt(std::chrono::duration_cast<std::chrono::seconds>(now).count());
    }

private:
    std::optional<almanac::CivilDate> fixed_;
};

}  // namespace amud
