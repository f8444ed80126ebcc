// SPDX-License-Identifier: MIT
// The intro's and the title reveal's lettering: each block has the box and the
// style its clip was drawn for, the full title is the short one with the
// occasion added, the slogan's lines come in one after another and stay, and
// no line of lettering runs off the stage.
#include "intro/intro_stages.hpp"
#include "intro/title_reveal.hpp"
#include "tests/menus/sim_session.hpp"

#include "app/text_node.hpp"
#include "text/faces.hpp"
#include "text/text_engine.hpp"
#include "text/text_library.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace amud {
namespace {

using text::Align;
using text::Rgb;

// One expected block per row, compared field by field. A highlight of nullopt demands that the run
// has none, whereas a lastLineAlign of nullopt only skips that check.
struct StyleRow {
    const char* block;
    double width;
    double height;
    double size;
    Rgb color;
    std::optional<Rgb> highlight;
    // Read only when highlight is set, so the 1 in the rows without a highlight is filler and
    // proves nothing about the block.
    double highlightOpacity;
    double lineHeightPercent;
    double trackingPercent;
    Align align;
    std::optional<Align> lastLineAlign;   // checked where the block's style names it
};

// Shared by the three slogan rows, so a change here alters the expectation for all of them
// together.
constexpr double sloganWidth = 496.15;
constexpr double sloganHeight = 152.05;
constexpr double sloganLineHeight = 115.897436;

// The reveal's two blocks are named through TitleReveal's own constants, so these rows follow the
// class if a block is renamed; the other names are written out and must be changed by hand.
const StyleRow styleRows[] = {
    {"Symbol181_5.title", 382.1, 122, 50, 0x990000, std::nullopt, 1, 127.916667, -4, Align::Start, Align::Start},
    {"Symbol184copy2_11.line", sloganWidth, sloganHeight, 50, 0xffffff, std::nullopt, 1, sloganLineHeight, 0, Align::End,
     std::nullopt},
    {"Symbol184copy3_13.line", sloganWidth, sloganHeight, 50, 0xffffff, std::nullopt, 1, sloganLineHeight, 0, Align::End,
     std::nullopt},
    {"Symbol184copy4_9.line", sloganWidth, sloganHeight, 50, 0xffffff, std::nullopt, 1, sloganLineHeight, 0,
     Align::Center, std::nullopt},
    {TitleReveal::firstBlock, 404.1, 72.3, 42, 0xffffff, 0x660000, 0.75, 115.897436, 0, Align::End, std::nullopt},
    {TitleReveal::lastBlock, 404.1, 72.3, 42, 0xffffff, 0x660000, 0.75, 115.897436, 0, Align::End, std::nullopt},
};

// Hands back a reference into the app's library, so strings taken from it are valid only as long
// as the library keeps the block.
const text::TextBlock& blockNamed(std::string_view name)
{
    return text::TextLibrary::app().block(name);
}

// Reads the first run of the first paragraph and ignores others; the style test is what proves
// there is just one of each. The at() calls throw on an empty block, which fails the test instead
// of reading out of bounds.
const std::string& onlyText(const text::TextBlock& block)
{
    return block.paragraphs.at(0).runs.at(0).text;
}

TEST(IntroLettering, EachBlockHasTheBoxAndStyleItsClipWasDrawnFor)
{
    for (const StyleRow& row : styleRows) {
        SCOPED_TRACE(row.block);
        const text::TextBlock& block = blockNamed(row.block);
        EXPECT_DOUBLE_EQ(block.width, row.width);
        EXPECT_DOUBLE_EQ(block.height, row.height);
        EXPECT_EQ(block.lineFlow, text::LineFlow::Horizontal);
        // The size assertions guard the [0] accesses below them. A failed one leaves the whole
        // test, so later rows go unchecked until it is mended.
        ASSERT_EQ(block.paragraphs.size(), 1u);
        const text::TextParagraph& paragraph = block.paragraphs[0];
        EXPECT_EQ(paragraph.align, row.align);
        if (row.lastLineAlign) {
            EXPECT_EQ(paragraph.lastLineAlign, *row.lastLineAlign);
        }
        ASSERT_EQ(paragraph.runs.size(), 1u);
        const text::TextRun& run = paragraph.runs[0];
        EXPECT_FALSE(run.text.empty());
        EXPECT_EQ(run.family, text::kMainFamily);
        EXPECT_DOUBLE_EQ(run.size, row.size);
        EXPECT_EQ(run.color, row.color);
        // Compares optionals, so a run that gains a highlight fails against a nullopt row just as
        // a wrong colour fails against a set one.
        EXPECT_EQ(run.highlight, row.highlight);
        if (row.highlight) {
            EXPECT_DOUBLE_EQ(run.highlightOpacity, row.highlightOpacity);
        }
        EXPECT_DOUBLE_EQ(run.lineHeightPercent, row.lineHeightPercent);
        EXPECT_DOUBLE_EQ(run.trackingPercent, row.trackingPercent);
        EXPECT_DOUBLE_EQ(run.opacity, 1);
    }
}

TEST(IntroLettering, FullTitleIsTheShortTitleWithTheOccasionAndTheSlogansLinesDiffer)
{
    const std::string& shortTitle = onlyText(blockNamed("Symbol181_5.title"));
    const std::string& fullTitle = onlyText(blockNamed(TitleReveal::firstBlock));
    EXPECT_EQ(onlyText(blockNamed(TitleReveal::lastBlock)), fullTitle);
    // The joint is an Arabic comma and a space, three bytes in UTF-8. Sizes and substr below count
    // bytes, which is fine because the prefix ends on a whole character.
    const std::string joined = shortTitle + "، ";
    // Strictly longer, so that some occasion text must follow the comma; a title ending at the
    // joint would otherwise pass the prefix check.
    ASSERT_GT(fullTitle.size(), joined.size());
    EXPECT_EQ(fullTitle.substr(0, joined.size()), joined);

    const std::string lines[] = {
        onlyText(blockNamed("Symbol184copy2_11.line")),
        onlyText(blockNamed("Symbol184copy3_13.line")),
        onlyText(blockNamed("Symbol184copy4_9.line")),
    };
    // Inequality does not carry over from pair to pair, so the three pairs are compared
    // separately; the first and last lines could match while both differ from the middle one.
    EXPECT_NE(lines[0], lines[1]);
    EXPECT_NE(lines[1], lines[2]);
    EXPECT_NE(lines[0], lines[2]);
}

struct LetteringRow {
    const char* clip;
    int comesIn;   // the stage's frame from which its text shows
};

// Whether the clip's one text block is shown; nullopt when the clip is not on screen.
std::optional<bool> isTextShown(const PageSequence& pages, std::string_view clipName)
{
    const DisplayObject* clip = pages.find(clipName);
    // A missing or hidden clip gives nullopt, which equals neither true nor false. A clip that has
    // left the screen therefore fails even on frames where its text is expected to be hidden.
    if (!clip || !clip->isShown())
        return std::nullopt;
    // The first text child decides and later ones are not looked at, so this suits clips with a
    // single text block.
    for (const auto& child : clip->children()) {
        if (child->asText())
            return child->isVisible();
    }
    // A clip on screen without a text child counts as text not shown, the same answer as a hidden
    // block.
    return false;
}

TEST(IntroLettering, SlogansLinesComeInOneAfterAnotherAndStayToTheEnd)
{
    // The loop below takes its expectations from these same constants, so it would still pass if
    // two lines came in together; the strict order has to be checked here.
    EXPECT_LT(sloganLineFrames[0], sloganLineFrames[1]);
    EXPECT_LT(sloganLineFrames[1], sloganLineFrames[2]);
    const LetteringRow rows[] = {
        {"Symbol184copy2_11", sloganLineFrames[0]},
        {"Symbol184copy3_13", sloganLineFrames[1]},
        {"Symbol184copy4_9", sloganLineFrames[2]},
    };
    testing::SimSession sim;
    sim("swipe -1");   // straight to the second stage, at its frame 1
    ASSERT_EQ(sim.pages().currentPage(), 2);
    // Checks frames 1 to 219 one at a time, so a line that shows early, flickers or drops out
    // later is caught at the exact frame.
    for (int frame = 1; frame < 220; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        for (const LetteringRow& row : rows) {
            SCOPED_TRACE(row.clip);
            EXPECT_EQ(isTextShown(sim.pages(), row.clip), std::optional<bool>(frame >= row.comesIn));
        }
        // The check comes before the tick, so frame 219 is checked and then left alone. One tick
        // more would change the page and make the final page check fail.
        if (frame < 219)
            sim("tick");   // the next tick, onto frame 220, hands over to the main menu
    }
    EXPECT_EQ(sim.pages().currentPage(), 2);
}

TEST(IntroLettering, ShortTitleShowsThroughoutTheFirstStage)
{
    testing::SimSession sim;
    // Checks frames 1 to 71, each before its tick; the page reached by the last tick is not
    // examined.
    for (int frame = 1; frame < 72; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        EXPECT_EQ(isTextShown(sim.pages(), "Symbol181_5"), std::optional<bool>(true));
        sim("tick");
    }
}

// The ink of every text block on screen, in stage coordinates.
void collectInk(const DisplayObject& root, text::TextEngine& engine, std::vector<std::pair<std::string, Rect>>& out)
{
    forEachShown(root, [&](const DisplayObject& node) {
        if (const TextNode* block = node.asText()) {
            // The block is laid out afresh from its content, and the ink is copied out before the
            // temporary layout ends with this statement. Its origin is relative to the block, so
            // the node's stage position is added: ink at x 5 in a node at x 100 lands at 105.
            const text::Rect ink = engine.layout(block->content())->geometry().inkBounds();
            const Point at = node.stagePosition();
            out.push_back({block->blockName(), {at.x + ink.x, at.y + ink.y, ink.width, ink.height}});
        }
    });
}

TEST(IntroLettering, NoLineOfLetteringRunsOffTheStage)
{
    auto engine = text::createPangoEngine(text::Faces::embedded());
    struct Screen {
        const char* name;
        std::vector<const char*> lines;
        // Pins how many blocks must be found, since the loop over the inks would pass without a
        // single check if the screen showed no text.
        std::size_t expectedBlocks;
    };
    // The tick counts pick settled moments: 200 ticks from frame 1 reach frame 201, before the
    // second stage ends at 220, and 60 ticks outlast the 50 frames of the title reveal.
    const Screen screens[] = {
        {"first stage", {"tick 10"}, 1},
        {"second stage, whole verse", {"swipe -1", "tick 200"}, 3},
        {"main menu, title unveiled", {"key back", "tick 60"}, 1},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        // A new session per screen, because each script starts from the opening page.
        testing::SimSession sim;
        for (const char* line : screen.lines)
            sim(line);
        std::vector<std::pair<std::string, Rect>> inks;
        collectInk(sim.pages(), *engine, inks);
        EXPECT_EQ(inks.size(), screen.expectedBlocks);
        for (const auto& [name, ink] : inks) {
            SCOPED_TRACE(name);
            // Rules out empty ink, which could otherwise sit inside the limits below and pass.
            EXPECT_GT(ink.width, 0);
            // Lettering keeps 8 units clear of the left and right edges, while at the top and
            // bottom it may touch the edge of the stage.
            EXPECT_GE(ink.x, 8);
            EXPECT_LE(ink.x + ink.width, stageWidth - 8);
            EXPECT_GE(ink.y, 0);
            EXPECT_LE(ink.y + ink.height, stageHeight);
        }
    }
}

}  // namespace
}  // namespace amud
