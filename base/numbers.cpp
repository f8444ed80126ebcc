// SPDX-License-Identifier: MIT
#include "base/numbers.hpp"

#include <cmath>

namespace amud {

// Builds on std::from_chars, which ignores the locale, and accepts a text only if it is used up to
// its end.
std::optional<double> parseNumber(std::string_view text)
{
    // from_chars itself takes no leading plus.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars reads "inf" and "nan" as values, so isfinite turns them away.
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<std::uint32_t> parseColour(std::string_view text)
{
    if (text.size() != 7 || text[0] != '#')
        return std::nullopt;
    // The unsigned type refuses a minus; "#ff8000" gives 0xff8000.
    return parseWholeNumber<std::uint32_t>(text.substr(1), 16);
}

}  // namespace amud
