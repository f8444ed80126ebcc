// SPDX-License-Identifier: MIT
// The five topic titles against the guide's tables, written out here on their own
// (not read from the content or the topic tables): the caption, box and title style of
// each, that it lays out on one line, and that each topic's title clip shows its own
// block with the faces it needs.
#include "app/text_node.hpp"
#include "guide/guide_topics.hpp"
#include "guide/topic_title.hpp"
#include "tests/text/stored_content.hpp"
#include "text/faces.hpp"
#include "text/text_content.hpp"
#include "text/text_engine.hpp"
#include "tools/sim/simulator.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

namespace amud {
namespace {

using text::Align;
using text::TextBlock;
using text::TextParagraph;
using text::TextRun;
using testing::storedContent;

struct TitleRow {
    const char* label;
    const char* className;
    const char* caption;
    double width;
    double height;
};

// The titles with their captions exactly as quoted, tatweels included.
constexpr TitleRow titles[] = {
    {"n1", "Symbol198copy_94", "اطلاعات مسـیر", 246.1, 55.05},
    {"n2", "Symbol200_124", "نیازهای سفــر", 246.1, 72},
    {"n3", "Symbol202_142", "بهداشت مسـیر", 246.1, 55.05},
    {"n4", "Symbol204_160", "تجـــربیات", 158.95, 59},
    {"n5", "Symbol206_202", "تلفـن های ضروری", 246.1, 64.55},
};

std::string withoutTatweel(std::string s)
{
    const std::string tatweel = "\u0640";
    for (auto at = s.find(tatweel); at != std::string::npos; at = s.find(tatweel))
        s.erase(at, tatweel.size());
    return s;
}

TEST(TopicTitles, EachTitleIsItsCaptionInTheTitleStyleOnOneLine)
{
    auto engine = text::createPangoEngine(text::Faces::embedded());
    ASSERT_EQ(guideTopics().size(), std::size(titles));
    for (std::size_t i = 0; i < std::size(titles); ++i) {
        const TitleRow& row = titles[i];
        SCOPED_TRACE(row.className);
        const GuideTopic& topic = guideTopics()[i];
        EXPECT_EQ(topic.label, row.label);
        EXPECT_EQ(topic.titleClass, row.className);
        EXPECT_DOUBLE_EQ(topic.titleWidth, row.width);
        EXPECT_DOUBLE_EQ(topic.titleHeight, row.height);

        const TextBlock* block = storedContent().find(TopicTitle::blockName(row.className));
        ASSERT_NE(block, nullptr);
        EXPECT_DOUBLE_EQ(block->width, row.width);
        EXPECT_DOUBLE_EQ(block->height, row.height);
        ASSERT_EQ(block->paragraphs.size(), 1u);
        const TextParagraph& paragraph = block->paragraphs.front();
        EXPECT_EQ(paragraph.align, Align::Justify);
        EXPECT_EQ(paragraph.lastLineAlign, Align::End);
        ASSERT_EQ(paragraph.runs.size(), 1u);
        const TextRun& run = paragraph.runs.front();
        EXPECT_EQ(run.text, row.caption);
        EXPECT_EQ(run.family, text::kMainFamily);
        EXPECT_DOUBLE_EQ(run.size, 35);
        EXPECT_EQ(run.color, 0xffff99u);
        EXPECT_EQ(run.highlight, std::optional<text::Rgb>(0x990000));
        EXPECT_DOUBLE_EQ(run.highlightOpacity, 1);
        EXPECT_DOUBLE_EQ(run.lineHeightPercent, 115.897436);
        EXPECT_DOUBLE_EQ(run.trackingPercent, 0);
        EXPECT_DOUBLE_EQ(run.opacity, 1);

        // The same words as the topic's button; only route information differs, in
        // its tatweels (one here, two on the button).
        const TextBlock* button = storedContent().find(std::string(topic.topicButtonClass) + ".up");
        ASSERT_NE(button, nullptr);
        const std::string buttonCaption = button->paragraphs.front().runs.front().text;
        EXPECT_EQ(withoutTatweel(buttonCaption), withoutTatweel(run.text));
        EXPECT_EQ(buttonCaption == run.text, std::string(row.label) != "n1");

        const auto laid = engine->layout(*block);
        EXPECT_EQ(laid->geometry().lines.size(), 1u) << "a title is one line";
        EXPECT_EQ(laid->geometry().shownLineCount, 1);
    }
}

// On the guide's pages each title clip shows its own block.
TEST(TopicTitles, EachTopicsTitleClipShowsItsBlock)
{
    std::ostringstream out, err;
    Simulator sim {out, err, nullptr};
    for (const TitleRow& row : titles) {
        SCOPED_TRACE(row.className);
        sim.stage().pages().showLabel(row.label);
        DisplayObject* title = sim.stage().pages().child(row.className);
        ASSERT_NE(title, nullptr);
        int blocks = 0;
        for (const auto& child : title->children()) {
            if (const TextNode* node = child->asText()) {
                ++blocks;
                EXPECT_EQ(node->blockName(), TopicTitle::blockName(row.className));
                EXPECT_TRUE(node->hasFaces());
            }
        }
        EXPECT_EQ(blocks, 1);
    }
}

}  // namespace
}  // namespace amud
