// SPDX-License-Identifier: MIT
// UTF-8 to code points and back. The content loader checks every string with
// isValidUtf8() before it keeps it, so decodeUtf8() can trust its input: it reads each
// lead byte's length and does not check again (a string cut short inside a character
// yields that character from the bytes that are there).
#pragma once

#include <string>
#include <string_view>

namespace amud::text {

// True when the bytes are well-formed UTF-8 (no overlongs, surrogates or values past U+10FFFF).
bool isValidUtf8(std::string_view s);

// The code points of UTF-8 that has already been validated.
std::u32string decodeUtf8(std::string_view s);

// Appends the UTF-8 encoding of a code point.
void appendUtf8(std::string& out, char32_t cp);

}  // namespace amud::text
