// SPDX-License-Identifier: MIT
// The guide's section, pages 22 to 71, through the real core: which title and
// card stand on each page, that a title keeps its instance inside its topic
// and is made afresh in the next one, the redirects at both ends, and that
// paging through the guide never touches sound.
#include "app/page_sequence.hpp"
#include "guide/guide_topics.hpp"
#include "tools/sim/simulator.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>

namespace amud {
namespace {

// Drives the simulator through the guide by label jumps, swipes and single steps, and compares the
// printed lines and the stage's children with a table written out by hand. The simulator prints
// into a string stream that take() returns and empties, so a test calls take() after its setup
// moves to make the next check see only the move under test. The streams are declared before the
// simulator because its constructor is given them.
struct Sim {
    std::ostringstream out;
    std::ostringstream err;
    Simulator sim {out, err, nullptr};

    PageSequence& pages() { return sim.stage().pages(); }
    std::string take()
    {
        std::string s = out.str();
        out.str("");
        return s;
    }
};

// The arrangement the labels and the topic menu rely on, written out.
struct TopicRun {
    const char* label;
    const char* title;
    int first;
    int last;
    // Counts cards, not pages: n1 spans 13 pages with 12 cards, its last page being a picture,
    // while n4 has 19 of both.
    std::size_t cards;
    const char* firstCard;
    const char* lastCard;
};

constexpr TopicRun runs[] = {
    {"n1", "Symbol198copy_94", 22, 34, 12, "Symbol158_92", "Symbol127_120"},
    {"n2", "Symbol200_124", 35, 43, 8, "Symbol119_122", "Symbol53_138"},
    {"n3", "Symbol202_142", 44, 51, 7, "Symbol23_140", "Symbol37_156"},
    {"n4", "Symbol204_160", 52, 70, 19, "Symbol43_158", "Symbol111_198"},
    {"n5", "Symbol206_202", 71, 71, 1, "Symbol99_200", "Symbol99_200"},
};

const GuideTopic& topicOfPage(int page)
{
    for (const GuideTopic& topic : guideTopics()) {
        const TopicPages span = topicPages(topic);
        if (page >= span.first && page <= span.last)
            return topic;
    }
    // The fallback only keeps the returned reference valid; the failure is already recorded.
    ADD_FAILURE() << "no topic on page " << page;
    return guideTopics().front();
}

// The names of the page's direct children that are not the home clips.
std::set<std::string> guidePieces(const PageSequence& pages)
{
    std::set<std::string> names;
    for (const auto& child : pages.children()) {
        // rfind with position 0 can match only at the start, so this is a prefix test. Unnamed
        // children share one entry in the set, so two pictures on a page would look like one.
        if (child->isShown() && child->pathName().rfind("Symbol176", 0) != 0)
            names.insert(child->pathName().empty() ? "(picture)" : child->pathName());
    }
    return names;
}

TEST(GuideTopics, TopicsFillTheSectionInLabelOrder)
{
    // Stops the test on a mismatch, since the loop below indexes guideTopics() by the positions of
    // runs.
    ASSERT_EQ(guideTopics().size(), std::size(runs));
    std::set<std::string_view> cardClasses;
    int nextPage = 22;
    for (std::size_t i = 0; i < std::size(runs); ++i) {
        const TopicRun& run = runs[i];
        const GuideTopic& topic = guideTopics()[i];
        SCOPED_TRACE(run.label);
        EXPECT_EQ(topic.label, run.label);
        EXPECT_EQ(topic.titleClass, run.title);
        const TopicPages span = topicPages(topic);
        EXPECT_EQ(span.first, nextPage) << "topics follow one another without a gap";
        EXPECT_EQ(span.first, run.first);
        EXPECT_EQ(span.last, run.last);
        ASSERT_EQ(topic.cards.size(), run.cards);
        EXPECT_EQ(topic.cards.front().className, run.firstCard);
        EXPECT_EQ(topic.cards.back().className, run.lastCard);
        for (const TipCard& card : topic.cards) {
            // The set outlives the topic loop, so a card repeated in another topic is caught as
            // well as one repeated within its own.
            EXPECT_TRUE(cardClasses.insert(card.className).second) << card.className << " is on two pages";
            EXPECT_GT(card.width, 300);
            EXPECT_LE(card.width, stageWidth);
        }
        nextPage = span.last + 1;
    }
    EXPECT_EQ(nextPage, 72) << "the section ends on page 71";
    // 12 + 8 + 7 + 19 + 1 cards; the other three of the section's 50 pages are the pictures that
    // end n1, n2 and n3.
    EXPECT_EQ(cardClasses.size(), 47u);
}

// Walks the section by swipes: every step inside it prints only its "enter"
// line, and each page carries its topic's title and exactly one card or the
// topic's picture; the title is the same object inside a topic and a new one
// in the next.
TEST(GuidePages, SwipingThroughTheSectionShowsEachTopicsTitleAndOneCardAPage)
{
    Sim s;
    s.pages().showLabel("n1");
    ASSERT_EQ(s.pages().currentPage(), 22);
    s.take();
    // Holding the old title keeps its memory from being reused, so a new title cannot compare
    // equal by address, and isAlive() can still be asked after it is taken down.
    std::shared_ptr<DisplayObject> previousTitle;
    std::string_view previousTopic;
    std::size_t cardIndex = 0;
    for (int page = 22; page <= 71; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        if (page > 22) {
            // A negative swipe goes one page forward, a positive one goes back. Page 22 needs
            // none, as the label jump already landed there.
            s.sim.stage().swipe(-1);
            EXPECT_EQ(s.take(), "enter " + std::to_string(page) + "\n") << "paging inside the guide is silent";
        }
        ASSERT_EQ(s.pages().currentPage(), page);
        const GuideTopic& topic = topicOfPage(page);
        // Cards are counted afresh in each topic. Page 34 is the 13th page of n1, so its index 12
        // equals the card count and the picture is expected; page 35 starts again at 0.
        if (topic.label != previousTopic)
            cardIndex = 0;

        DisplayObject* title = s.pages().child(topic.titleClass);
        ASSERT_NE(title, nullptr);
        EXPECT_GE(title->position().x, 150) << "clear of the home clips";
        EXPECT_LE(title->position().x + title->bounds().width, stageWidth);
        EXPECT_DOUBLE_EQ(title->bounds().width, topic.titleWidth);
        EXPECT_DOUBLE_EQ(title->bounds().height, topic.titleHeight);
        auto titleRef = title->shared_from_this();
        // On page 22 there is no previous title, so neither branch applies.
        if (topic.label == previousTopic) {
            EXPECT_EQ(titleRef, previousTitle) << "the title keeps its instance inside its topic";
        } else if (previousTitle) {
            EXPECT_FALSE(previousTitle->isAlive()) << "the previous topic's title is taken down";
            EXPECT_NE(titleRef, previousTitle);
        }

        std::set<std::string> expected {std::string(topic.titleClass)};
        if (cardIndex < topic.cards.size()) {
            const TipCard& card = topic.cards[cardIndex];
            expected.insert(std::string(card.className));
            DisplayObject* cardNode = s.pages().child(card.className);
            ASSERT_NE(cardNode, nullptr);
            EXPECT_DOUBLE_EQ(cardNode->bounds().width, card.width);
            EXPECT_DOUBLE_EQ(cardNode->bounds().height, card.height);
            EXPECT_GE(cardNode->position().x, 0);
            EXPECT_LE(cardNode->position().x + card.width, stageWidth);
            EXPECT_GE(cardNode->position().y, title->position().y + title->bounds().height) << "below the title";
        } else {
            expected.insert("(picture)");
        }
        // Comparing whole sets also catches a card or picture left over from the page before,
        // which the lookups above would miss.
        EXPECT_EQ(guidePieces(s.pages()), expected);

        previousTitle = titleRef;
        previousTopic = topic.label;
        ++cardIndex;
    }
}

TEST(GuidePages, ASwipeBackOnATopicsFirstPageShowsThePreviousTopicsLastPage)
{
    // Starts at the second topic, since the first has no topic before it; swiping back from there
    // is the redirect tested below.
    for (std::size_t i = 1; i < std::size(runs); ++i) {
        SCOPED_TRACE(runs[i].label);
        Sim s;
        s.pages().showLabel(runs[i].label);
        s.take();
        s.sim.stage().swipe(+1);
        EXPECT_EQ(s.take(), "enter " + std::to_string(runs[i - 1].last) + "\n");
        EXPECT_NE(s.pages().child(runs[i - 1].title), nullptr);
        EXPECT_EQ(s.pages().child(runs[i].title), nullptr);
    }
}

TEST(GuidePages, TheSectionsEdgesRedirectWithSilence)
{
    struct Edge {
        const char* label;
        int direction;
        const char* output;
        int landsOn;
        const char* shows;
    };
    // Swiping back from 22 enters 21, which silences the sound and goes on to 22; swiping forward
    // from 71 enters 72, which does the same and goes to 20. A null last field skips the check for
    // a returning card.
    const Edge edges[] = {
        {"n1", +1, "enter 21\nsound silence\nenter 22\n", 22, "Symbol158_92"},
        {"n5", -1, "enter 72\nsound silence\nenter 20\n", 20, nullptr},
    };
    for (const Edge& edge : edges) {
        SCOPED_TRACE(edge.label);
        Sim s;
        s.pages().showLabel(edge.label);
        // Looks for the first topic's title on both edges, though only the n1 case uses it, so the
        // result may be null and is tested before shared_from_this().
        DisplayObject* title = s.pages().child(runs[0].title);
        auto before = title ? title->shared_from_this() : nullptr;
        s.take();
        s.sim.stage().swipe(edge.direction);
        EXPECT_EQ(s.take(), edge.output);
        EXPECT_EQ(s.pages().currentPage(), edge.landsOn);
        if (edge.shows) {
            EXPECT_NE(s.pages().child(edge.shows), nullptr);
            DisplayObject* after = s.pages().child(runs[0].title);
            ASSERT_NE(after, nullptr);
            EXPECT_NE(after->shared_from_this(), before) << "page 21 took the topic down; it comes back fresh";
        }
        EXPECT_EQ(s.pages().child("Symbol99_200"), nullptr);
    }
}

TEST(GuidePages, EachTopicLabelLandsOnItsFirstCardFromAnywhereInTheGuide)
{
    // One starting page from each topic, so the 25 combinations cover jumps forward, backward and
    // within the same topic.
    for (const int from : {22, 40, 51, 60, 71}) {
        for (const TopicRun& run : runs) {
            SCOPED_TRACE(std::string(run.label) + " from page " + std::to_string(from));
            Sim s;
            s.pages().showLabel("n1");
            // Walks page by page from 22, and the take() below drops the lines this prints.
            while (s.pages().currentPage() < from)
                s.pages().stepForward();
            s.take();
            s.pages().showLabel(run.label);
            const std::string out = s.take();
            EXPECT_EQ(s.pages().currentPage(), run.first);
            // A jump to the page already shown prints nothing, as with n1 from 22 or n5 from 71. A
            // jump inside a topic still enters its first page: n2 from 40 prints "enter 35".
            EXPECT_EQ(out, from == run.first ? "" : "enter " + std::to_string(run.first) + "\n");
            EXPECT_NE(s.pages().child(run.firstCard), nullptr);
            EXPECT_NE(s.pages().child(run.title), nullptr);
        }
    }
}

}  // namespace
}  // namespace amud
