// SPDX-License-Identifier: MIT
// The about page's heading and description card: their boxes and the style of each
// paragraph as the page was designed, the texts a reader must find there (the app's
// full title, the web address), the two blank lines of different heights, every line
// inside its box, and each block standing in its own clip on the about page.
#include "app/text_node.hpp"
#include "tests/menus/sim_session.hpp"
#include "tests/text/stored_content.hpp"
#include "text/faces.hpp"
#include "text/text_content.hpp"
#include "text/text_engine.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace amud {
namespace {

using text::Align;
using text::TextBlock;
using text::TextRun;
using testing::storedBlock;

// The part before the dot is also the name of the clip that the last test finds on the page, so
// renaming a clip means changing both places.
constexpr std::string_view headingName = "Symbol1copyjll_226.heading";
constexpr std::string_view cardName = "Symbol196_224.description";
// The zero-width non-joiner is written as an escape because it cannot be seen in the source. The
// title is compared whole, so leaving it out would fail the match.
constexpr std::string_view fullTitle = "عمود، راهنمای پیاده\u200cروی اربعین";

// The expected look of one paragraph. Line height and tracking are percentages, compared directly
// with the run's own percent fields.
struct ParagraphStyle {
    const char* what;
    double size;
    text::Rgb color;
    double lineHeight;
    double tracking;
    Align align;
    Align last;       // checked only for justified paragraphs
    // A blank paragraph still has one run, with empty text, and that run carries the size and line
    // height that give the blank line its height.
    bool empty;
};

// A failed ASSERT here leaves only this helper, so the caller's loop still goes on to check the
// paragraphs that follow.
void expectStyle(const text::TextParagraph& paragraph, const ParagraphStyle& style)
{
    SCOPED_TRACE(style.what);
    EXPECT_EQ(paragraph.align, style.align);
    if (style.align == Align::Justify) {
        EXPECT_EQ(paragraph.lastLineAlign, style.last);
    }
    // Checked before runs[0] is read, which would be out of bounds for a paragraph with no run.
    ASSERT_EQ(paragraph.runs.size(), 1u) << "one run per paragraph";
    const TextRun& run = paragraph.runs[0];
    EXPECT_EQ(run.family, text::kMainFamily);
    EXPECT_DOUBLE_EQ(run.size, style.size);
    EXPECT_EQ(run.color, style.color);
    EXPECT_DOUBLE_EQ(run.lineHeightPercent, style.lineHeight);
    EXPECT_DOUBLE_EQ(run.trackingPercent, style.tracking);
    // Opacity and highlight are expected to be alike in every paragraph, so they are fixed here
    // and have no field in ParagraphStyle.
    EXPECT_DOUBLE_EQ(run.opacity, 1);
    EXPECT_FALSE(run.highlight.has_value());
    EXPECT_EQ(run.text.empty(), style.empty);
}

TEST(AboutPage, HeadingAndCardKeepTheirBoxesAndEachParagraphsStyle)
{
    const TextBlock& heading = storedBlock(headingName);
    EXPECT_DOUBLE_EQ(heading.width, 149.05);
    EXPECT_DOUBLE_EQ(heading.height, 41.05);
    EXPECT_EQ(heading.lineFlow, text::LineFlow::Horizontal);
    ASSERT_EQ(heading.paragraphs.size(), 1u);
    expectStyle(heading.paragraphs[0],
                {"heading", 33, 0x666666, 115.897436, -3, Align::Justify, Align::End, false});
    EXPECT_EQ(heading.paragraphs[0].runs[0].text, ":درباره پروژه");

    const TextBlock& card = storedBlock(cardName);
    EXPECT_DOUBLE_EQ(card.width, 294.05);
    EXPECT_DOUBLE_EQ(card.height, 342.1);
    EXPECT_EQ(card.lineFlow, text::LineFlow::Horizontal);
    // Rows stand in the card's paragraph order. Their labels count from 1, while the tests below
    // index from 0: "7 web address" is textOf(6).
    const ParagraphStyle paragraphs[] = {
        {"1 full title", 35, 0x990000, 115.897436, -3, Align::Center, Align::Start, false},
        {"2 why the app was made", 35, 0x000000, 115.897436, -3, Align::Justify, Align::End, false},
        {"3 blank line", 35, 0x000000, 88, 0, Align::Justify, Align::End, true},
        {"4 first organisation", 27, 0x006600, 88, -3, Align::Justify, Align::End, false},
        {"5 blank line", 27, 0x006600, 88, -3, Align::Justify, Align::End, true},
        {"6 second organisation", 35, 0x990000, 88, 0, Align::Justify, Align::Center, false},
        {"7 web address", 35, 0x000099, 88, 0, Align::Justify, Align::Center, false},
    };
    ASSERT_EQ(card.paragraphs.size(), std::size(paragraphs));
    for (std::size_t i = 0; i < std::size(paragraphs); ++i)
        expectStyle(card.paragraphs[i], paragraphs[i]);
}

TEST(AboutPage, CardCarriesTheFullTitleOneSentenceAndALowerCaseWebAddress)
{
    const TextBlock& card = storedBlock(cardName);
    // The fixed indexes used below go up to 6, so the test stops here if the count differs.
    ASSERT_EQ(card.paragraphs.size(), 7u);
    const auto textOf = [&card](std::size_t i) { return card.paragraphs[i].runs.at(0).text; };
    EXPECT_EQ(textOf(0), fullTitle);
    EXPECT_EQ(textOf(0), storedBlock("mvirahjelerfani_218.title1").paragraphs.at(0).runs.at(0).text)
        << "the title reveal unveils the same full title";

    const std::string purpose = textOf(1);
    // Counting bytes is enough in UTF-8, since the byte for '.' never occurs inside a multi-byte
    // character.
    EXPECT_EQ(std::count(purpose.begin(), purpose.end(), '.'), 1) << "one sentence";
    // The full stop is followed by a right-to-left mark, so that under the
    // left-to-right paragraph it stands at the left end of the last line, where the
    // sentence ends, and not at its right end, before the line's first word.
    EXPECT_TRUE(purpose.ends_with(".\u200F")) << "full stop, then the right-to-left mark";

    const std::string address = textOf(6);
    EXPECT_EQ(address, "amud.example.org");
    EXPECT_TRUE(std::all_of(address.begin(), address.end(), [](char c) { return (c >= 'a' && c <= 'z') || c == '.'; }));

    // Persian is typed with its own yeh and keheh, never the Arabic letters.
    for (std::size_t i = 0; i < card.paragraphs.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(textOf(i).find("\u064A"), std::string::npos) << "Arabic yeh";
        EXPECT_EQ(textOf(i).find("\u0643"), std::string::npos) << "Arabic kaf";
    }
}

TEST(AboutPage, EveryLineFitsAndTheTwoBlankLinesDifferInHeight)
{
    const auto engine = text::createPangoEngine(text::Faces::embedded());

    const auto heading = engine->layout(storedBlock(headingName));
    EXPECT_EQ(heading->geometry().lines.size(), 1u) << "the heading is one line";
    EXPECT_FALSE(heading->geometry().isCutByHeight);

    const auto card = engine->layout(storedBlock(cardName));
    const auto& lines = card->geometry().lines;
    EXPECT_FALSE(card->geometry().isCutByHeight);
    // Left empty until a line of that paragraph is met, so a blank paragraph that yields no line
    // is told apart from one of zero height.
    std::optional<double> firstBlank, secondBlank;
    for (const auto& line : lines) {
        EXPECT_TRUE(line.shown) << "paragraph " << line.paragraph + 1;
        // Paragraph indexes count from 0, so 2 and 4 are the rows labelled 3 and 5 in the style
        // table.
        if (line.paragraph == 2)
            firstBlank = line.lineHeight;
        if (line.paragraph == 4)
            secondBlank = line.lineHeight;
    }
    ASSERT_TRUE(firstBlank && secondBlank);
    // Size times the 88 percent line height: 35 gives 30.8 and 27 gives 23.76, a gap far wider
    // than the tolerance.
    EXPECT_NEAR(*firstBlank, 35 * 0.88, 0.01);
    EXPECT_NEAR(*secondBlank, 27 * 0.88, 0.01);
}

// Looks at direct children only and returns the first that is text, or null if there is none. Text
// nested deeper is not found.
const TextNode* blockIn(const DisplayObject& clip)
{
    for (const auto& child : clip.children()) {
        if (const TextNode* block = child->asText())
            return block;
    }
    return nullptr;
}

TEST(AboutPage, HeadingAndCardStandInTheirClipsOnTheAboutPage)
{
    // The session has to outlive the page reference and the pointers taken from it below.
    testing::SimSession sim;
    sim.show("dar");
    const DisplayObject& page = sim.pages();
    // Building each pair by value turns the clip names, literals of different lengths, into const
    // char*, so both pairs have the one type that the braced list needs.
    for (const auto& [clipName, blockName] : {std::pair {"Symbol1copyjll_226", headingName}, std::pair {"Symbol196_224", cardName}}) {
        SCOPED_TRACE(clipName);
        const DisplayObject* clip = page.find(clipName);
        ASSERT_NE(clip, nullptr);
        const TextNode* block = blockIn(*clip);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->blockName(), blockName);
        // A zero offset means that the clip's own placement alone decides where the block stands.
        EXPECT_EQ(block->position().x, 0);
        EXPECT_EQ(block->position().y, 0);
        EXPECT_TRUE(block->isShown());
    }
}

}  // namespace
}  // namespace amud
