// SPDX-License-Identifier: MIT
// The one reading of numbers and colours that every input file and script shares:
// the whole text is the value, a decimal is finite, and a whole number fits its type;
// and a diagnostic names its file and line the way every message does.
#include "base/diagnostic.hpp"
#include "base/numbers.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace amud {
namespace {

TEST(Numbers, ADecimalIsTheWholeTextAndFinite)
{
    struct Case {
        const char* text;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {"12", 12},     {"-0.5", -0.5},     {"+2", 2},          {"1e3", 1000},       {".5", 0.5},
        {"", {}},       {"+", {}},          {"++1", {}},        {" 1", {}},          {"1 ", {}},
        {"1x", {}},     {"1,5", {}},        {"inf", {}},        {"nan", {}},         {"1e999", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseNumber(c.text), c.expected);
    }
}

TEST(Numbers, AWholeNumberFitsItsTypeAndIsWrittenBare)
{
    EXPECT_EQ(parseWholeNumber<int>("12"), 12);
    EXPECT_EQ(parseWholeNumber<int>("-3"), -3);
    EXPECT_EQ(parseWholeNumber<long long>("99999999999"), 99999999999LL);
    for (const char* bad : {"", "+3", "3.0", "3 ", "99999999999"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(parseWholeNumber<int>(bad));
    }
    EXPECT_FALSE(parseWholeNumber<unsigned>("-1")) << "no minus for an unsigned count";
    EXPECT_EQ(parseWholeNumber<std::uint32_t>("200C", 16), 0x200Cu);
    EXPECT_FALSE(parseWholeNumber<std::uint32_t>("0x200C", 16));
}

TEST(Numbers, AColourIsHashAndSixHexDigits)
{
    EXPECT_EQ(parseColour("#a0B1c2"), 0xa0b1c2u);
    EXPECT_EQ(parseColour("#000000"), 0u);
    for (const char* bad : {"", "#", "a0b1c2", "#a0b1c", "#a0b1c2d", "#a0b1cg", "#-0b1c2", "#+0b1c2", "brown"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(parseColour(bad));
    }
}

TEST(Diagnostic, NamesTheFileAndTheLineBeforeTheMessage)
{
    EXPECT_EQ((Diagnostic {"content/text/tips.blocks", 12, "unknown style 'x'"}.describe()),
              "content/text/tips.blocks:12: unknown style 'x'");
    EXPECT_EQ((Diagnostic {"Menu.svg", 0, "librsvg cannot read it"}.describe()), "Menu.svg: librsvg cannot read it")
        << "no line when the fault is on none";
    EXPECT_EQ((Diagnostic {"", 0, "page 4 has 2 grounds"}.describe()), "page 4 has 2 grounds");
}

TEST(Result, IsOkOnlyWithAValueAndNoErrors)
{
    Result<int> made {3, {}};
    EXPECT_TRUE(made.ok());
    EXPECT_EQ(*made, 3);
    const auto failed = Result<int>::failed({"a.motion", 2, "bad"});
    EXPECT_FALSE(failed.ok());
    EXPECT_EQ(describe(failed.errors), "a.motion:2: bad\n");
    // A reader that reads on past a fault keeps what it read, and is still not ok.
    Result<int> partial {5, {{"a.motion", 4, "bad"}}};
    EXPECT_FALSE(partial.ok());
    EXPECT_EQ(partial.value, 5);
}

}  // namespace
}  // namespace amud
