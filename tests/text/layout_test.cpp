// SPDX-License-Identifier: MIT
// The layout rules of the text blocks, checked on the engine's geometry: bidi at a
// fixed left-to-right level, tatweel and spaces kept, numerals in the numeral face,
// justification and the last line, baselines from line heights, tracking, lines cut
// by the box, and vertical blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>

#include "tests/text/sample_content.hpp"
#include "text/text_content.hpp"
#include "text/text_engine.hpp"

namespace amud::text {
namespace {

using amud::testing::sampleBlock;

TextRun mainRun(std::string text, double size = 30)
{
    TextRun run;
    run.text = std::move(text);
    run.family = std::string(kMainFamily);
    run.size = size;
    run.lineHeightPercent = 115.897436;
    return run;
}

TextRun numeralRun(std::string text, double size = 30)
{
    TextRun run = mainRun(std::move(text), size);
    run.family = std::string(kNumeralFamily);
    return run;
}

TextParagraph paragraph(std::vector<TextRun> runs, Align align = Align::Start, Align last = Align::Start)
{
    return TextParagraph { align, last, std::move(runs) };
}

TextBlock block(std::vector<TextParagraph> paragraphs, double width = 400, double height = 400,
                       LineFlow flow = LineFlow::Horizontal)
{
    return TextBlock { "test", width, height, flow, std::move(paragraphs) };
}

class Layout : public ::testing::Test {
protected:
    std::unique_ptr<LaidOutBlock> lay(const TextBlock& content) { return engine_->layout(content); }

    // The glyphs of text shaped alone in one run, for comparing glyph ids.
    std::vector<std::uint32_t> glyphsOf(const TextRun& run)
    {
        const auto laid = lay(block({ paragraph({ run }) }, 1000, 200));
        std::vector<std::uint32_t> glyphs;
        for (const auto& glyphRun : laid->geometry().lines.at(0).runs)
            glyphs.insert(glyphs.end(), glyphRun.glyphs.begin(), glyphRun.glyphs.end());
        return glyphs;
    }

    double lineWidth(const TextBlock& content)
    {
        const auto laid = lay(content);
        const LineGeometry& line = laid->geometry().lines.at(0);
        return line.logicalRight - line.logicalLeft;
    }

    std::unique_ptr<TextEngine> engine_ = createPangoEngine(Faces::embedded());
};

TEST_F(Layout, ColonStoredFirstStandsAtTheLeftEnd)
{
    const TextBlock& heading = sampleBlock("about_heading");
    const auto laid = lay(heading);
    const BlockGeometry& geometry = laid->geometry();
    ASSERT_EQ(geometry.shownLineCount, 1);
    const LineGeometry& line = geometry.lines[0];
    ASSERT_GE(line.runs.size(), 2u);

    TextRun colon = heading.paragraphs[0].runs[0];
    colon.text = ":";
    const auto colonGlyphs = glyphsOf(colon);
    ASSERT_EQ(colonGlyphs.size(), 1u);

    // Visually leftmost comes the colon, on its own, at the line's left edge; the words
    // follow as one right-to-left stretch.
    const GlyphRunGeometry& leftmost = line.runs.front();
    EXPECT_EQ(leftmost.glyphs, colonGlyphs);
    EXPECT_NEAR(leftmost.left, line.logicalLeft, 0.01);
    EXPECT_FALSE(leftmost.isRightToLeft);
    for (std::size_t i = 1; i < line.runs.size(); ++i) {
        EXPECT_TRUE(line.runs[i].isRightToLeft);
        EXPECT_EQ(std::count(line.runs[i].glyphs.begin(), line.runs[i].glyphs.end(), colonGlyphs[0]), 0);
    }
    // Justified, one line: it follows its last-line alignment, the right edge.
    EXPECT_NEAR(line.logicalRight, heading.width - kBlockInset, 0.01);
}

TEST_F(Layout, EachTatweelLengthensTheWord)
{
    const double one = lineWidth(block({ paragraph({ mainRun("تجـربیات", 50) }) }));
    const double three = lineWidth(block({ paragraph({ mainRun("تجـــربیات", 50) }) }));
    const double tatweel = lineWidth(block({ paragraph({ mainRun("ـ", 50) }) }));
    ASSERT_GT(tatweel, 1);
    EXPECT_NEAR(three - one, 2 * tatweel, 0.5);
}

TEST_F(Layout, NumeralsAreDrawnInTheNumeralFaceAsPersianDigits)
{
    const auto laid = lay(block({ paragraph({ mainRun("میله "), numeralRun("1452"), mainRun(" است") }) }));
    const LineGeometry& line = laid->geometry().lines.at(0);
    const auto numeral = std::find_if(line.runs.begin(), line.runs.end(), [](const auto& r) { return r.run == 1; });
    ASSERT_NE(numeral, line.runs.end());
    ASSERT_NE(numeral->face, nullptr);
    EXPECT_EQ(numeral->face->id, FaceId::Numeral);
    EXPECT_EQ(numeral->faceFamily, "Amud Numerals");
    // The same glyphs as the Persian digits ۱۴۵۲ in that face, read left to right.
    EXPECT_EQ(numeral->glyphs, glyphsOf(numeralRun("۱۴۵۲")));
    EXPECT_NE(numeral->glyphs, glyphsOf(mainRun("1452")));
    for (const GlyphRunGeometry& run : line.runs) {
        if (run.run == 1) continue;
        ASSERT_NE(run.face, nullptr);
        EXPECT_EQ(run.face->id, FaceId::Main);
    }
}

TEST_F(Layout, SpaceAtARunBoundaryIsKept)
{
    struct Case { const char* name; std::vector<TextRun> runs; };
    const Case withSpace { "numeral, then a run that begins with a space", { numeralRun("1452"), mainRun(" عمود") } };
    const Case without { "numeral, then a run without the space", { numeralRun("1452"), mainRun("عمود") } };

    auto gapAfterNumeral = [&](const Case& c) {
        SCOPED_TRACE(c.name);
        const auto laid = lay(block({ paragraph(c.runs) }));
        const LineGeometry& line = laid->geometry().lines.at(0);
        const GlyphRunGeometry* numeral = nullptr;
        const GlyphRunGeometry* word = nullptr;
        for (const auto& run : line.runs) {
            if (run.run == 0) numeral = &run;
            if (run.run == 1 && run.isRightToLeft) word = &run;
        }
        EXPECT_TRUE(numeral && word);
        return numeral && word ? word->left - numeral->right : -1.0;
    };
    const double space = lineWidth(block({ paragraph({ mainRun(" ") }) }));
    ASSERT_GT(space, 2);
    EXPECT_NEAR(gapAfterNumeral(without), 0, 0.01);
    EXPECT_NEAR(gapAfterNumeral(withSpace), space, 0.01);
}

TEST_F(Layout, SpacesAreNeitherCollapsedNorTrimmed)
{
    const double single = lineWidth(block({ paragraph({ mainRun("راه پیاده") }) }));
    const double spread = lineWidth(block({ paragraph({ mainRun("  راه   پیاده ") }) }));
    const double space = lineWidth(block({ paragraph({ mainRun(" ") }) }));
    EXPECT_NEAR(spread - single, 5 * space, 0.05);
}

TEST_F(Layout, JustifiedLinesFillTheWidthAndTheLastLineFollowsItsAlignment)
{
    const std::string text = "راهپیمایی اربعین از نجف تا کربلا حدود هشتاد کیلومتر است و زائران آن را معمولا در "
                             "سه روز و دو شب طی می‌کنند و در موکب‌های کنار جاده استراحت می‌کنند";
    const double width = 300;
    const double inner = width - 2 * kBlockInset;
    struct Case { const char* name; Align last; double expectedCentre; bool fromLeft; bool fromRight; };
    const Case cases[] = {
        { "last line at the end", Align::End, 0, false, true },
        { "last line centred", Align::Center, width / 2, false, false },
        { "last line at the start", Align::Start, 0, true, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto laid = lay(block({ paragraph({ mainRun(text) }, Align::Justify, c.last) }, width, 600));
        const auto& lines = laid->geometry().lines;
        ASSERT_GE(lines.size(), 3u);
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            SCOPED_TRACE("line " + std::to_string(i + 1));
            EXPECT_NEAR(lines[i].logicalLeft, kBlockInset, 0.05);
            EXPECT_NEAR(lines[i].logicalRight, width - kBlockInset, 0.05);
        }
        const LineGeometry& last = lines.back();
        EXPECT_LT(last.logicalRight - last.logicalLeft, inner - 20);
        if (c.fromLeft) {
            EXPECT_NEAR(last.logicalLeft, kBlockInset, 0.05);
        } else if (c.fromRight) {
            EXPECT_NEAR(last.logicalRight, width - kBlockInset, 0.05);
        } else {
            EXPECT_NEAR((last.logicalLeft + last.logicalRight) / 2, c.expectedCentre, 0.05);
        }
    }
}

TEST_F(Layout, JustificationWidensOnlyTheSpaces)
{
    const std::string text = "زائران در موکب‌های کنار جاده استراحت می‌کنند و از میزبانان سپاسگزارند و راه را ادامه می‌دهند";
    const auto justified = lay(block({ paragraph({ mainRun(text) }, Align::Justify, Align::End) }, 300, 600));
    const auto ragged = lay(block({ paragraph({ mainRun(text) }, Align::Start) }, 300, 600));
    const auto& a = justified->geometry().lines.at(0);
    const auto& b = ragged->geometry().lines.at(0);
    ASSERT_GT(a.logicalRight - a.logicalLeft, b.logicalRight - b.logicalLeft + 1);
    // The same glyphs, in the same order: only the advances of spaces changed.
    std::vector<std::uint32_t> glyphsA, glyphsB;
    for (const auto& run : a.runs) glyphsA.insert(glyphsA.end(), run.glyphs.begin(), run.glyphs.end());
    for (const auto& run : b.runs) glyphsB.insert(glyphsB.end(), run.glyphs.begin(), run.glyphs.end());
    EXPECT_EQ(glyphsA, glyphsB);
    // The ink of the first visual word (the line's last word, at the left) is not stretched.
    EXPECT_NEAR(a.inkLeft, b.inkLeft, 0.05);
}

TEST_F(Layout, BaselinesStepByTheLargestLineHeightOnEachLine)
{
    TextRun bigBlank = mainRun("", 45);
    TextRun smallBlank = mainRun("", 20);
    const auto laid = lay(block({
        paragraph({ mainRun("سطر اول") }),
        paragraph({ smallBlank }),
        paragraph({ mainRun("سطر دوم") }),
        paragraph({ bigBlank }),
        paragraph({ mainRun("سطر ", 30), mainRun("سوم", 45) }),
    }, 400, 800));
    const auto& lines = laid->geometry().lines;
    ASSERT_EQ(lines.size(), 5u);
    const double percent = 115.897436 / 100;
    EXPECT_NEAR(lines[0].baseline, kBlockInset + lines[0].ascent, 1e-6);
    struct Step { const char* name; std::size_t line; double expected; };
    const Step steps[] = {
        { "blank line of size 20", 1, 20 * percent },
        { "text after it", 2, 30 * percent },
        { "blank line of size 45", 3, 45 * percent },
        { "a line with runs of 30 and 45 takes the larger", 4, 45 * percent },
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        EXPECT_NEAR(lines[s.line].baseline - lines[s.line - 1].baseline, s.expected, 1e-6);
    }
    EXPECT_GT(lines[3].baseline - lines[2].baseline, lines[1].baseline - lines[0].baseline + 20);
}

TEST_F(Layout, TrackingChangesTheAdvanceOfEveryCharacter)
{
    const std::string word = "پیاده‌روی";
    auto tracked = [&](double percent) {
        TextRun run = mainRun(word, 40);
        run.trackingPercent = percent;
        return lineWidth(block({ paragraph({ run }) }));
    };
    const double none = tracked(0), tight = tracked(-3), loose = tracked(3);
    EXPECT_LT(tight, none - 2);
    EXPECT_GT(loose, none + 2);
    EXPECT_NEAR(none - tight, loose - none, 0.1);
}

TEST_F(Layout, LinesPastTheBoxHeightAreNotShown)
{
    std::vector<TextParagraph> paragraphs;
    for (int i = 0; i < 6; ++i)
        paragraphs.push_back(paragraph({ mainRun("یک سطر") }));
    const double height = 120;
    const auto laid = lay(block(paragraphs, 200, height));
    const BlockGeometry& geometry = laid->geometry();
    EXPECT_TRUE(geometry.isCutByHeight);
    ASSERT_GT(geometry.shownLineCount, 0);
    ASSERT_LT(geometry.shownLineCount, 6);
    for (const LineGeometry& line : geometry.lines)
        EXPECT_EQ(line.shown, line.baseline <= height - kBlockInset) << "baseline " << line.baseline;
    EXPECT_FALSE(lay(block(paragraphs, 200, 1000))->geometry().isCutByHeight);
}

TEST_F(Layout, VerticalTabReadsUpwardsAlongTheTabOnOneLine)
{
    const TextBlock& tab = sampleBlock("tab_part_three");
    const auto laid = lay(tab);
    const BlockGeometry& geometry = laid->geometry();
    ASSERT_EQ(geometry.lines.size(), 1u);
    EXPECT_EQ(geometry.shownLineCount, 1);
    EXPECT_NEAR(geometry.lineLength, tab.height - 2 * kBlockInset, 1e-9);

    const Rect ink = geometry.inkBounds();
    EXPECT_GT(ink.height, 2.5 * ink.width);          // runs along y, narrow along x
    EXPECT_GE(ink.x, 0);
    EXPECT_LE(ink.right(), tab.width);
    // End alignment is the bottom of the tab.
    EXPECT_NEAR(geometry.lines[0].logicalRight, tab.height - kBlockInset, 0.01);
    EXPECT_GT(ink.y, tab.height / 5);
    // The words are one right-to-left stretch; turned clockwise, right-to-left is upwards.
    for (const auto& run : geometry.lines[0].runs)
        EXPECT_TRUE(run.isRightToLeft);

    // The same content laid out horizontally is the same line, only not turned.
    TextBlock flat = tab;
    flat.lineFlow = LineFlow::Horizontal;
    flat.width = tab.height;
    flat.height = tab.width;
    const auto flatLaid = lay(flat);
    const Rect flatInk = flatLaid->geometry().inkBounds();
    EXPECT_NEAR(flatInk.width, ink.height, 0.01);
    EXPECT_NEAR(flatInk.x, ink.y, 0.01);
    EXPECT_NEAR(flatInk.y, tab.width - ink.right(), 0.01);
}

TEST_F(Layout, CharacterInNeitherFaceDoesNotPullInASystemFont)
{
    struct Case { const char* name; TextRun run; bool missing; };
    const Case cases[] = {
        { "a Han character in a main run", mainRun("راه 中"), true },
        { "a Devanagari letter in a numeral run", numeralRun("12 क"), true },
        { "the web address's Latin letters", mainRun("example.org"), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto laid = lay(block({ paragraph({ c.run }) }));
        bool missing = false;
        for (const auto& run : laid->geometry().lines.at(0).runs) {
            EXPECT_NE(run.face, nullptr) << "drawn with " << run.faceFamily;
            missing = missing || run.hasMissingGlyphs;
        }
        EXPECT_EQ(missing, c.missing);
    }
}

// The main face is drawn at k × each run's size: its advances (and so a line's
// width) scale by k, and the numeral face's with them, so digits keep the size of
// the letters around them; the line heights and the tracking stay tied to the
// stored size.
TEST_F(Layout, MainFaceIsDrawnAtItsSizeAdjustment)
{
    const double k = faceForRunFamily(kMainFamily)->sizeAdjust;
    ASSERT_LT(k, 1.0);
    const auto unadjusted = createPangoEngine(Faces::embedded(), 1.0);
    auto widthWith = [](TextEngine& engine, const TextRun& run) {
        const auto laid = engine.layout(block({ paragraph({ run }) }, 2000, 200));
        const LineGeometry& line = laid->geometry().lines.at(0);
        return line.logicalRight - line.logicalLeft;
    };
    struct Case { const char* name; TextRun run; double scale; };
    const Case cases[] = {
        { "a Persian phrase in the main face", mainRun("راهنمای پیاده‌روی اربعین", 45), k },
        { "vowelled Arabic in the main face", mainRun("السَّلامُ عَلىٰ وَلِيِّ اللهِ", 54), k },
        { "digits in the numeral face", numeralRun("1452 ، 20", 45), k },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double plain = widthWith(*unadjusted, c.run);
        ASSERT_GT(plain, 50);
        EXPECT_NEAR(widthWith(*engine_, c.run) / plain, c.scale, 0.002);
    }

    // Tracking is a percentage of the stored size: tightening a word by 3 % takes the
    // same length off it whatever the face's adjustment.
    TextRun loose = mainRun("پیاده‌روی", 40), tight = loose;
    tight.trackingPercent = -3;
    EXPECT_NEAR(widthWith(*unadjusted, loose) - widthWith(*unadjusted, tight),
                widthWith(*engine_, loose) - widthWith(*engine_, tight), 0.01);
    EXPECT_GT(widthWith(*engine_, loose) - widthWith(*engine_, tight), 5);

    // Baselines step by line height × stored size, adjusted or not; only the first
    // baseline, one ascent of the drawn font below the inset, moves up.
    const TextBlock lines = block({ paragraph({ mainRun("سطر اول") }), paragraph({ mainRun("سطر دوم", 54) }) });
    const auto drawn = lay(lines);
    const auto stored = unadjusted->layout(lines);
    EXPECT_NEAR(drawn->geometry().lines[1].baseline - drawn->geometry().lines[0].baseline, 54 * 115.897436 / 100, 1e-6);
    EXPECT_NEAR(drawn->geometry().lines[1].baseline - drawn->geometry().lines[0].baseline,
                stored->geometry().lines[1].baseline - stored->geometry().lines[0].baseline, 1e-6);
    EXPECT_NEAR(drawn->geometry().lines[0].ascent, k * stored->geometry().lines[0].ascent, 0.01);

    // The digits of a line do not push its first baseline lower than its letters
    // alone would put it, at any size the content uses.
    for (const double size : {30.0, 38.0, 45.0}) {
        SCOPED_TRACE(size);
        const auto letters = lay(block({ paragraph({ mainRun("میله شماره ", size) }) }));
        const auto withDigits = lay(block({ paragraph({ mainRun("میله شماره ", size), numeralRun("621", size) }) }));
        EXPECT_NEAR(withDigits->geometry().lines.at(0).baseline, letters->geometry().lines.at(0).baseline, 0.01);
    }
}

}  // namespace
}  // namespace amud::text
