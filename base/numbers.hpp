// SPDX-License-Identifier: MIT
// The numbers and colours that the app's input files and scripts write, read one way
// everywhere: the whole text is the value (no blanks, nothing after it), in the C
// locale, and a decimal is finite.
#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string_view>

namespace amud {

// A decimal number: "12", "-0.5", "+2", "1e3".
std::optional<double> parseNumber(std::string_view text);

// A whole number that fits the type: "12", "-3" (a minus only for a signed type, and
// no plus: a count is written bare); in base 16, "200C".
template <std::integral Int>
std::optional<Int> parseWholeNumber(std::string_view text, int base = 10)
{
    Int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, base);
    if (text.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

// A colour written #rrggbb (either case), as 0xrrggbb.
std::optional<std::uint32_t> parseColour(std::string_view text);

}  // namespace amud
