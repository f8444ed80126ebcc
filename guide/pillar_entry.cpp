// SPDX-License-Identifier: MIT
#include "guide/pillar_entry.hpp"

#include "almanac/road_geometry.hpp"

#include <cassert>

namespace amud {

// Edits a short string of digits, telling the caller whether it changed, and reads it back either
// as a number or only as an existing pillar.
bool PillarEntry::typeDigit(int digit)
{
    assert(digit >= 0 && digit <= 9);
    const char typed = char('0' + digit);
    if (digits_ == "0") {
        const bool changed = typed != '0';
        digits_ = typed;
        return changed;
    }
    if (digits_.size() >= maxDigits)
        return false;
    digits_ += typed;
    return true;
}

bool PillarEntry::erase()
{
    if (digits_.empty())
        return false;
    digits_.pop_back();
    return true;
}

std::optional<int> PillarEntry::number() const
{
    if (digits_.empty())
        return std::nullopt;
    // At most four digits are ever stored, so this conversion can neither fail nor overflow.
    return std::stoi(digits_);
}

std::optional<int> PillarEntry::pillar() const
{
    const auto typed = number();
    // A typed 0 or 1453 is a number but no pillar.
    if (!typed || *typed < almanac::firstPillar || *typed > almanac::lastPillar)
        return std::nullopt;
    return typed;
}

}  // namespace amud
