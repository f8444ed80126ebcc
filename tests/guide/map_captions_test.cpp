// SPDX-License-Identifier: MIT
// The route map's 24 caption blocks against the map's own table of what each
// caption must be: its box, size, opacity, paragraph count and alignments, the
// headings that are given word for word, white bold lettering at line height
// 90 and tracking −3, digits only in numeral runs, and the pillar number as
// the digits of the last paragraph. The code's point table must agree with the
// blocks' boxes and pillars, or a panel would place a caption in the wrong box.
#include "guide/map_tables.hpp"
#include "tests/text/stored_content.hpp"
#include "text/text_content.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace amud {
namespace {

using text::Align;
using text::TextBlock;
using testing::storedContent;

struct CaptionCase {
    const char* block;
    double width;
    double height;
    double size;
    double opacity;
    int pillar;            // 0: a category caption, which has no pillar
    const char* heading;   // word for word where given; nullptr where our own words stand
    std::size_t paragraphs;
    Align lastOfFirst;     // the last-line alignment of the first paragraph
};

constexpr Align C = Align::Center;
constexpr Align E = Align::End;

const CaptionCase cases[] = {
    // The category captions of the chooser's buttons.
    {"Symbol6b_239.caption", 284.4, 42.05, 38, 1, 0, nullptr, 1, E},
    {"Symbol7b_241.caption", 284.4, 44.05, 38, 1, 0, "تقاطع و ایست بازرسی", 1, C},
    {"Symbol8b_243.caption", 284.4, 43.05, 38, 1, 0, "مراکز درمانی", 1, C},
    {"Symbol9b_245.caption", 284.4, 43.05, 38, 1, 0, "موکب ، حسینیه", 1, C},
    // Crossroads and checkpoints.
    {"Symbol23b_298", 152.25, 62.1, 30, 0.97, 1292, nullptr, 2, C},
    {"Symbol24b_299", 156.25, 61.05, 30, 1, 1185, "ایست بازرسی", 2, C},
    {"Symbol25b_300", 156.25, 61.1, 30, 0.97, 960, "ایست بازرسی", 2, C},
    {"Symbol28b_303", 156.25, 61.1, 30, 0.97, 70, "ایست بازرسی", 2, C},
    {"Symbol29b_304", 148.25, 60.05, 30, 0.97, 1, nullptr, 2, C},
    // Medical centres: plain pillar marks.
    {"Symbol30_280", 172.75, 46.8, 38, 0.97, 879, nullptr, 1, C},
    {"Symbol31_281", 193.25, 42.05, 38, 0.97, 621, nullptr, 1, C},
    {"Symbol32_282", 188.8, 44.1, 38, 1, 576, nullptr, 1, C},
    {"Symbol33_283", 173.75, 43.05, 38, 0.97, 414, nullptr, 1, E},
    {"Symbol34_284", 199.3, 43.1, 38, 1, 287, nullptr, 1, C},
    {"Symbol35_285", 175.25, 45.05, 38, 1, 172, nullptr, 1, E},
    {"Symbol36_286", 153.2, 53.1, 38, 0.97, 90, nullptr, 1, E},
    // Stations and halls.
    {"Symbol46b_252", 161.75, 74.6, 35, 1, 70, nullptr, 2, C},
    {"Symbol47b_253", 190.8, 76.6, 35, 1, 186, "چادر تبلیغی و درمانی", 2, C},
    {"Symbol48b_254", 176.75, 70.1, 35, 0.97, 216, nullptr, 2, C},
    {"Symbol49b_255", 198.3, 71.6, 35, 0.97, 228, "چادر تبلیغی و درمانی", 2, C},
    {"Symbol50b_256", 182.25, 76.15, 35, 0.97, 286, nullptr, 2, C},
    {"Symbol54b_260", 221.3, 74.1, 35, 0.97, 1041, nullptr, 2, E},
    // The pilgrims' hospitality stations.
    {"Symbol41b_269", 260.9, 77.9, 36, 0.97, 202, nullptr, 2, C},
    {"Symbol42b_270", 212.8, 90.1, 36, 0.97, 500, nullptr, 2, C},
};

bool hasAsciiDigit(std::string_view s)
{
    return s.find_first_of("0123456789") != std::string_view::npos;
}

// The Arabic letters that Persian writes otherwise: yeh U+064A and kaf U+0643.
bool hasArabicYehOrKaf(std::string_view s)
{
    return s.find("\u064A") != std::string_view::npos || s.find("\u0643") != std::string_view::npos;
}

std::string textOf(const text::TextParagraph& paragraph)
{
    std::string all;
    for (const auto& run : paragraph.runs)
        all += run.text;
    return all;
}

TEST(MapCaptions, EveryCaptionHasTheBoxStyleAndParagraphsOfItsRow)
{
    for (const CaptionCase& c : cases) {
        SCOPED_TRACE(c.block);
        const TextBlock* block = storedContent().find(c.block);
        ASSERT_NE(block, nullptr);
        EXPECT_DOUBLE_EQ(block->width, c.width);
        EXPECT_DOUBLE_EQ(block->height, c.height);
        ASSERT_EQ(block->paragraphs.size(), c.paragraphs);
        for (std::size_t i = 0; i < block->paragraphs.size(); ++i) {
            const auto& paragraph = block->paragraphs[i];
            SCOPED_TRACE("paragraph " + std::to_string(i + 1));
            EXPECT_EQ(paragraph.align, Align::Justify);
            EXPECT_EQ(paragraph.lastLineAlign, i == 0 ? c.lastOfFirst : Align::Center);
            ASSERT_FALSE(paragraph.runs.empty());
            for (const auto& run : paragraph.runs) {
                SCOPED_TRACE(run.text);
                EXPECT_FALSE(run.text.empty());
                EXPECT_DOUBLE_EQ(run.size, c.size);
                EXPECT_DOUBLE_EQ(run.opacity, c.opacity);
                EXPECT_EQ(run.color, 0xffffffu);
                EXPECT_DOUBLE_EQ(run.lineHeightPercent, 90);
                EXPECT_DOUBLE_EQ(run.trackingPercent, -3);
                EXPECT_FALSE(run.highlight.has_value());
                EXPECT_FALSE(hasArabicYehOrKaf(run.text));
                if (run.family == text::kNumeralFamily) {
                    EXPECT_EQ(run.text.find_first_not_of("0123456789 \u060C"), std::string::npos);
                } else {
                    EXPECT_FALSE(hasAsciiDigit(run.text)) << "digits stand only in numeral runs";
                }
            }
        }
        if (c.heading) {
            EXPECT_EQ(textOf(block->paragraphs.front()), c.heading);
        }
    }
}

// The last paragraph of a point's caption reads "میله شماره", one space and
// the pillar number, whose digits are a numeral run of their own.
TEST(MapCaptions, APointCaptionEndsWithItsPillarNumber)
{
    for (const CaptionCase& c : cases) {
        if (c.pillar == 0)
            continue;
        SCOPED_TRACE(c.block);
        const TextBlock* block = storedContent().find(c.block);
        ASSERT_NE(block, nullptr);
        ASSERT_FALSE(block->paragraphs.empty());
        const auto& last = block->paragraphs.back();
        ASSERT_EQ(last.runs.size(), 2u);
        EXPECT_EQ(last.runs[0].family, text::kMainFamily);
        EXPECT_EQ(last.runs[0].text, "میله شماره ");
        EXPECT_EQ(last.runs[1].family, text::kNumeralFamily);
        EXPECT_EQ(last.runs[1].text, std::to_string(c.pillar));
        if (block->paragraphs.size() == 2) {
            const std::string heading = textOf(block->paragraphs.front());
            EXPECT_FALSE(heading.empty());
            EXPECT_FALSE(hasAsciiDigit(heading));
        }
    }
}

// Each listed point of the code's tables has its caption block, with the same
// box and pillar, so every panel's caption is the one written for it.
TEST(MapCaptions, ThePointTablesAgreeWithTheCaptionBlocks)
{
    std::size_t points = 0;
    for (const MapCategory& category : mapCategories()) {
        for (const MapPoint& point : category.selector->points) {
            SCOPED_TRACE(std::string(point.captionClass));
            ++points;
            const CaptionCase* row = nullptr;
            for (const CaptionCase& c : cases) {
                if (point.captionClass == c.block)
                    row = &c;
            }
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(point.pillar, row->pillar);
            EXPECT_DOUBLE_EQ(point.width, row->width);
            EXPECT_DOUBLE_EQ(point.height, row->height);
            EXPECT_EQ(point.kind == MapPointKind::PillarMark, row->paragraphs == 1);
        }
    }
    EXPECT_EQ(points, 20u);
}

}  // namespace
}  // namespace amud
