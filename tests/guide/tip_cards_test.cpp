// SPDX-License-Identifier: MIT
// The 47 tip cards against the guide's tables, written out here on their own (not
// read from the content): box, size, alignment, paragraphs, the trailing empty
// paragraph, where digits may stand; then what the real layout makes of them (every
// line inside the box, each phone number's label on a line of its own, each
// sentence's final mark at its end), and that each card shows its own block with the
// faces it needs.
#include "app/text_node.hpp"
#include "guide/guide_topics.hpp"
#include "guide/tip_card.hpp"
#include "tests/app/test_tree.hpp"
#include "tests/text/stored_content.hpp"
#include "text/faces.hpp"
#include "text/text_content.hpp"
#include "text/text_engine.hpp"
#include "text/text_library.hpp"
#include "text/utf8.hpp"
#include "tools/sim/simulator.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace amud {
namespace {

using text::Align;
using text::TextBlock;
using text::TextParagraph;
using text::TextRun;
using text::decodeUtf8;
using testing::storedContent;

constexpr double cardHeight = 706.2;

struct CardRow {
    const char* topic;
    int number;
    const char* className;
    double width;
    double height;
    double size;
    Align align;
    Align last;
    int paragraphs;       // paragraphs of text
    bool trailingEmpty;   // then one empty paragraph
    bool numerals;        // numbers set in the numeral face
};

constexpr Align S = Align::Start;
constexpr Align E = Align::End;
constexpr Align J = Align::Justify;

// The guide's card table: the common style (size 45, start, last line at the end,
// one paragraph, 706.2 high) with each card's departures.
constexpr CardRow cards[] = {
    {"n1", 1, "Symbol158_92", 364.15, 530.45, 42, S, E, 5, true, true},
    {"n1", 2, "Symbol160_100", 368.1, 538.85, 45, S, S, 1, true, true},
    {"n1", 3, "Symbol145_102", 349, cardHeight, 46, S, S, 1, false, false},
    {"n1", 4, "Symbol143_104", 328.05, cardHeight, 45, S, E, 1, false, false},
    {"n1", 5, "Symbol141_106", 346.05, cardHeight, 45, J, E, 1, false, false},
    {"n1", 6, "Symbol139_108", 344.05, cardHeight, 45, J, E, 1, false, false},
    {"n1", 7, "Symbol137_110", 366.05, cardHeight, 45, S, E, 1, false, true},
    {"n1", 8, "Symbol135_112", 359.05, cardHeight, 45, S, E, 1, false, false},
    {"n1", 9, "Symbol133_114", 362.05, cardHeight, 45, S, E, 1, false, false},
    {"n1", 10, "Symbol131_116", 360.05, cardHeight, 45, J, S, 1, false, false},
    {"n1", 11, "Symbol129_118", 344.05, cardHeight, 38, S, E, 3, true, true},
    {"n1", 12, "Symbol127_120", 367.05, cardHeight, 45, S, E, 1, false, false},
    {"n2", 1, "Symbol119_122", 343, cardHeight, 45, S, E, 1, false, false},
    {"n2", 2, "Symbol117_126", 385, cardHeight, 45, S, E, 1, false, false},
    {"n2", 3, "Symbol115_128", 371.05, cardHeight, 45, S, E, 1, false, false},
    {"n2", 4, "Symbol113_130", 359.05, cardHeight, 45, S, E, 1, false, false},
    {"n2", 5, "Symbol109_132", 371.05, cardHeight, 45, S, E, 1, false, false},
    {"n2", 6, "Symbol107_134", 361.05, cardHeight, 45, S, E, 1, false, false},
    {"n2", 7, "Symbol41_136", 368.05, cardHeight, 45, S, E, 1, false, false},
    {"n2", 8, "Symbol53_138", 375.1, cardHeight, 45, S, E, 1, false, false},
    {"n3", 1, "Symbol23_140", 345.05, cardHeight, 45, S, E, 1, false, false},
    {"n3", 2, "Symbol25_144", 360.05, cardHeight, 45, J, S, 1, false, false},
    {"n3", 3, "Symbol27_146", 371.05, cardHeight, 45, S, E, 1, false, false},
    {"n3", 4, "Symbol29_148", 369.05, cardHeight, 45, J, S, 1, false, false},
    {"n3", 5, "Symbol31_150", 366.05, cardHeight, 45, S, S, 1, false, false},
    {"n3", 6, "Symbol33_152", 361.45, cardHeight, 45, S, E, 3, false, false},
    {"n3", 7, "Symbol37_156", 369.35, cardHeight, 45, S, E, 1, false, false},
    {"n4", 1, "Symbol43_158", 362.55, cardHeight, 45, S, E, 5, false, false},
    {"n4", 2, "Symbol45_162", 352.45, cardHeight, 45, S, E, 3, false, false},
    {"n4", 3, "Symbol47_164", 358.55, cardHeight, 45, S, E, 1, false, true},
    {"n4", 4, "Symbol49_166", 352.5, cardHeight, 45, S, E, 1, false, false},
    {"n4", 5, "Symbol51_168", 364.4, cardHeight, 45, S, E, 1, false, false},
    {"n4", 6, "Symbol59_170", 367.95, cardHeight, 45, S, E, 1, false, false},
    {"n4", 7, "Symbol65_172", 366, cardHeight, 45, S, E, 3, false, false},
    {"n4", 8, "Symbol67_174", 362.15, cardHeight, 45, S, E, 4, false, false},
    {"n4", 9, "Symbol69_176", 356.35, cardHeight, 45, S, E, 1, false, false},
    {"n4", 10, "Symbol75_178", 354.4, cardHeight, 45, S, E, 1, false, false},
    {"n4", 11, "Symbol83_180", 362.5, cardHeight, 45, S, E, 4, false, false},
    {"n4", 12, "Symbol85_182", 362.15, cardHeight, 45, S, E, 1, false, false},
    {"n4", 13, "Symbol87_184", 385, cardHeight, 45, S, E, 2, false, false},
    {"n4", 14, "Symbol89_186", 360.2, cardHeight, 45, S, E, 2, false, false},
    {"n4", 15, "Symbol93_190", 360.2, cardHeight, 45, S, E, 1, false, false},
    {"n4", 16, "Symbol95_192", 362.15, cardHeight, 45, S, E, 2, false, false},
    {"n4", 17, "Symbol123_194", 367.95, cardHeight, 45, S, E, 1, false, false},
    {"n4", 18, "Symbol121_196", 366, cardHeight, 45, S, E, 1, false, false},
    {"n4", 19, "Symbol111_198", 371.85, cardHeight, 43, S, E, 2, true, false},
    {"n5", 1, "Symbol99_200", 385, cardHeight, 45, S, E, 2, true, true},
};

// The two cards that lay out a list of labelled phone numbers, one to a line.
const std::set<std::string> listCards {"Symbol129_118", "Symbol99_200"};

std::u32string paragraphText(const TextParagraph& paragraph)
{
    std::u32string text;
    for (const TextRun& run : paragraph.runs)
        text += decodeUtf8(run.text);
    return text;
}

bool isDigit(char32_t c) { return (c >= U'0' && c <= U'9') || (c >= 0x660 && c <= 0x669) || (c >= 0x6F0 && c <= 0x6F9); }
constexpr char32_t rlm = 0x200F;

// The tip's length: its characters as written, the right-to-left marks aside.
std::size_t tipLength(const TextBlock& block)
{
    std::size_t length = 0;
    for (const TextParagraph& paragraph : block.paragraphs)
        for (char32_t c : paragraphText(paragraph))
            length += c != rlm;
    return length;
}

TEST(TipCards, EachCardsBlockHasItsTablesBoxStyleAndParagraphs)
{
    ASSERT_EQ(std::size(cards), 47u);
    int withNumerals = 0;
    for (const CardRow& row : cards) {
        SCOPED_TRACE(std::string(row.topic) + " card " + std::to_string(row.number) + " " + row.className);
        const TextBlock* block = storedContent().find(TipCardClip::blockName(row.className));
        ASSERT_NE(block, nullptr);
        EXPECT_DOUBLE_EQ(block->width, row.width);
        EXPECT_DOUBLE_EQ(block->height, row.height);
        EXPECT_EQ(block->lineFlow, text::LineFlow::Horizontal);

        const std::size_t expected = static_cast<std::size_t>(row.paragraphs) + (row.trailingEmpty ? 1 : 0);
        ASSERT_EQ(block->paragraphs.size(), expected) << "paragraphs";
        bool digits = false;
        for (std::size_t p = 0; p < block->paragraphs.size(); ++p) {
            const TextParagraph& paragraph = block->paragraphs[p];
            SCOPED_TRACE("paragraph " + std::to_string(p + 1));
            EXPECT_EQ(paragraph.align, row.align);
            EXPECT_EQ(paragraph.lastLineAlign, row.last);
            const bool trailing = row.trailingEmpty && p + 1 == block->paragraphs.size();
            EXPECT_EQ(paragraph.isEmpty(), trailing) << "only the trailing paragraph is empty";
            for (const TextRun& run : paragraph.runs) {
                EXPECT_DOUBLE_EQ(run.size, row.size);
                EXPECT_EQ(run.color, 0x000000u);
                EXPECT_DOUBLE_EQ(run.lineHeightPercent, 115.897436);
                EXPECT_DOUBLE_EQ(run.trackingPercent, 0);
                EXPECT_DOUBLE_EQ(run.opacity, 1);
                EXPECT_FALSE(run.highlight.has_value());
                const bool numeralRun = run.family == text::kNumeralFamily;
                EXPECT_TRUE(numeralRun || run.family == text::kMainFamily) << run.family;
                bool runHasDigit = false;
                for (char32_t c : decodeUtf8(run.text)) {
                    if (isDigit(c)) {
                        runHasDigit = true;
                        EXPECT_TRUE(numeralRun && c <= U'9') << "a digit outside an ASCII numeral run: " << run.text;
                    } else if (numeralRun) {
                        EXPECT_TRUE(c == U' ' || c == 0x060C) << "a numeral run holds only digits, spaces and «،»";
                    }
                }
                EXPECT_TRUE(!numeralRun || runHasDigit) << "a numeral run without a digit";
                digits = digits || runHasDigit;
            }
        }
        EXPECT_EQ(digits, row.numerals) << (row.numerals ? "its numbers are numerals" : "its numbers are words");
        withNumerals += digits;
    }
    EXPECT_EQ(withNumerals, 6);
}

// The same cards, in the same order, are the ones the guide puts on its pages.
TEST(TipCards, TheTableIsTheGuidesCardsInReadingOrder)
{
    std::vector<const TipCard*> guide;
    for (const GuideTopic& topic : guideTopics())
        for (const TipCard& card : topic.cards)
            guide.push_back(&card);
    ASSERT_EQ(guide.size(), std::size(cards));
    for (std::size_t i = 0; i < guide.size(); ++i) {
        SCOPED_TRACE(cards[i].className);
        EXPECT_EQ(guide[i]->className, cards[i].className);
        EXPECT_DOUBLE_EQ(guide[i]->width, cards[i].width);
        EXPECT_DOUBLE_EQ(guide[i]->height, cards[i].height);
    }
}

// Persian as it is written: Persian ی and ک, Persian punctuation, a tip of 40 to
// about 220 characters, no run of spaces but in the lists, and no paragraph that
// starts with a numeral or ends in a bare mark (either would show at the wrong end
// of its line under a left-to-right paragraph).
TEST(TipCards, TipsAreWrittenAsPersianIsWritten)
{
    for (const CardRow& row : cards) {
        SCOPED_TRACE(row.className);
        const TextBlock& block = *storedContent().find(TipCardClip::blockName(row.className));
        const std::size_t length = tipLength(block);
        EXPECT_GE(length, 40u);
        EXPECT_LE(length, 230u);
        for (const TextParagraph& paragraph : block.paragraphs) {
            if (paragraph.isEmpty())
                continue;
            EXPECT_NE(paragraph.runs.front().family, text::kNumeralFamily) << "a paragraph starts with a numeral";
            const std::u32string text = paragraphText(paragraph);
            for (char32_t c : text) {
                EXPECT_NE(c, 0x064A) << "Arabic yeh: write ی";
                EXPECT_NE(c, 0x0643) << "Arabic kaf: write ک";
                EXPECT_NE(c, 0x0649) << "alef maksura: write ی";
                EXPECT_TRUE(c != U',' && c != U';' && c != U'?') << "Latin punctuation: write ، ؛ ؟";
            }
            EXPECT_EQ(text.find(U"  ") != std::u32string::npos, listCards.contains(row.className))
                << "runs of spaces lay out the phone lists and nothing else";
            std::u32string end = text;
            while (!end.empty() && end.back() == U' ')
                end.pop_back();
            ASSERT_FALSE(end.empty());
            const std::u32string bareMarks = U".:)،؛؟!»";
            EXPECT_EQ(bareMarks.find(end.back()), std::u32string::npos)
                << "a final mark needs a right-to-left mark after it";
        }
    }
}

// Laid out with the real faces: every card's lines are all shown and stay inside
// its box (a line pushed past the right edge is as lost as one past the bottom),
// and in the two phone lists each label, with its number, has a line of its own at
// the right.
TEST(TipCards, EveryLineStaysInsideItsCardAndEachPhoneLabelHasALineOfItsOwn)
{
    auto engine = text::createPangoEngine(text::Faces::embedded());
    const std::u32string labels[] = {U"فوریت\u200Cها", U"گمشدگان", U"سؤالات شرعی", U"دفتر امور زائران"};
    for (const CardRow& row : cards) {
        SCOPED_TRACE(row.className);
        const TextBlock& block = *storedContent().find(TipCardClip::blockName(row.className));
        const auto laid = engine->layout(block);
        const text::BlockGeometry& geometry = laid->geometry();
        EXPECT_FALSE(geometry.isCutByHeight);
        std::vector<std::u32string> shown;
        for (const text::LineGeometry& line : geometry.lines) {
            EXPECT_TRUE(line.shown);
            if (line.runs.empty())
                continue;
            // A letter's ink may reach a little into the inset, never past the edge.
            EXPECT_GE(line.inkLeft, -1) << "line " << shown.size() + 1;
            EXPECT_LE(line.inkRight, block.width + 1) << "line " << shown.size() + 1;
            shown.push_back(decodeUtf8(line.text));
        }
        if (!listCards.contains(row.className))
            continue;
        std::vector<std::u32string> listed;
        for (std::size_t i = 0; i < geometry.lines.size(); ++i) {
            const text::LineGeometry& line = geometry.lines[i];
            for (const std::u32string& label : labels) {
                if (decodeUtf8(line.text).starts_with(label)) {
                    listed.push_back(label);
                    EXPECT_GT(line.inkRight, block.width - text::kBlockInset - 24)
                        << "the list reads from the right edge";
                }
            }
        }
        EXPECT_EQ(listed, std::vector<std::u32string>(std::begin(labels), std::end(labels)))
            << "each label starts a line of its own, in order";
    }
}

// Constructing a card registers the numeral face exactly when its tip holds numerals,
// and its one block stands at the card's top left; the card on its page shows it.
TEST(TipCards, ACardShowsItsOwnBlockAndRegistersTheNumeralFaceOnlyWhenItNeedsIt)
{
    for (const GuideTopic& topic : guideTopics()) {
        for (const TipCard& card : topic.cards) {
            SCOPED_TRACE(std::string(card.className));
            const CardRow& row = *std::find_if(std::begin(cards), std::end(cards),
                                              [&](const CardRow& r) { return r.className == card.className; });
            text::TextLibrary library(storedContent());
            testing::TestRoot root;
            std::shared_ptr<TipCardClip> clip;
            root.addPlacement({1, 1, {0, 0}, [&] {
                                   clip = std::make_shared<TipCardClip>(card, library);
                                   return clip;
                               }});
            root.showFrame(1);
            ASSERT_TRUE(clip);
            EXPECT_TRUE(library.isFaceRegistered(text::kMainFaceClass));
            EXPECT_EQ(library.isFaceRegistered(text::kNumeralFaceClass), row.numerals);
            int blocks = 0;
            for (const auto& child : clip->children()) {
                if (const TextNode* node = child->asText()) {
                    ++blocks;
                    EXPECT_EQ(node->blockName(), TipCardClip::blockName(card.className));
                    EXPECT_TRUE(node->hasFaces());
                    EXPECT_EQ(node->position().x, 0);
                    EXPECT_EQ(node->position().y, 0);
                }
            }
            EXPECT_EQ(blocks, 1);
        }
    }
}

}  // namespace
}  // namespace amud
