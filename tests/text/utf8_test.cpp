// SPDX-License-Identifier: MIT
// The text layer's UTF-8 decoder and encoder: every length of encoding, at the code
// points where one length gives way to the next, decodes to what was encoded, and a
// Persian word with a zero-width non-joiner comes apart into its own code points.
#include "text/utf8.hpp"

#include <gtest/gtest.h>

namespace amud::text {
namespace {

TEST(Utf8, EachLengthOfEncodingDecodesToWhatWasEncoded)
{
    struct Case { char32_t codePoint; std::size_t bytes; };
    const Case cases[] = {
        { U'\u0000', 1 }, { U'\u007F', 1 }, { U'\u0080', 2 }, { U'\u07FF', 2 },
        { U'\u0800', 3 }, { U'\uFFFF', 3 }, { U'\U00010000', 4 }, { U'\U0010FFFF', 4 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<unsigned>(c.codePoint));
        std::string encoded;
        appendUtf8(encoded, c.codePoint);
        EXPECT_EQ(encoded.size(), c.bytes);
        EXPECT_TRUE(isValidUtf8(encoded));
        EXPECT_EQ(decodeUtf8(encoded), std::u32string(1, c.codePoint));
    }
}

TEST(Utf8, APersianWordDecodesIntoItsOwnCodePoints)
{
    // می‌روم: meem, yeh, zero-width non-joiner, reh, vav, meem.
    EXPECT_EQ(decodeUtf8("\xD9\x85\xDB\x8C\xE2\x80\x8C\xD8\xB1\xD9\x88\xD9\x85"),
              (std::u32string { 0x0645, 0x06CC, 0x200C, 0x0631, 0x0648, 0x0645 }));
}

TEST(Utf8, OverlongsSurrogatesAndCutCharactersAreNotValid)
{
    for (const char* bytes : { "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xD9", "\xC3\x28" }) {
        SCOPED_TRACE(bytes);
        EXPECT_FALSE(isValidUtf8(bytes));
    }
}

}  // namespace
}  // namespace amud::text
