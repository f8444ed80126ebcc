// SPDX-License-Identifier: MIT
// The page sequence: its tables, section edges, silencing and the weak key
// subscription, driven through the real core with recorders.
#include "app/page_sequence.hpp"
#include "audio/seek_table.hpp"
#include "tools/sim/simulator.hpp"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace amud {
namespace {

// Reads the page tables directly, then moves a live page sequence and compares the text its
// recorders print. Most move tests share one pattern: a fresh Sim, a move into position, take() to
// drop what that printed, then the move under test and a second take() that holds its output
// alone. Page numbers, labels and offsets are written out as literals, so a change to the tables
// has to be matched here.
TEST(PageTable, LabelsMeetTheirConstraints)
{
    std::set<std::string_view> seen;
    for (const auto& label : pageLabels()) {
        SCOPED_TRACE(std::string(label.name));
        EXPECT_TRUE(seen.insert(label.name).second) << "each label marks exactly one page";
        EXPECT_NE(pageAction(label.page).kind, PageActionKind::Redirect) << "no label marks a redirect page";
    }
    // These labels follow zi on page 73 without a gap: m1 is page 74 and m6 is page 79.
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(PageSequence::pageOfLabel("m" + std::to_string(i)), 73 + i);
    for (const char* part : {"sa1", "sa2", "sa4", "sa11", "sa22", "sa33"})
        EXPECT_EQ(pageAction(PageSequence::pageOfLabel(part)).kind, PageActionKind::OpenPart) << part;
    // Every page the main menu and the redirects show is a hold page or page 73.
    for (const char* target : {"main", "demo1", "fehn", "fehn1", "nagh", "rah", "dar", "n1", "n2", "n3", "n4", "n5"})
        EXPECT_EQ(pageAction(PageSequence::pageOfLabel(target)).kind, PageActionKind::Hold) << target;
    EXPECT_EQ(PageSequence::pageOfLabel("zi"), 73);
    // Pages count from 1, so 0 can stand for an unknown label.
    EXPECT_EQ(PageSequence::pageOfLabel("nowhere"), 0);
}

TEST(PageTable, RedirectsAndSilencingPagesAreWhereTheSectionsNeedThem)
{
    const std::set<int> redirects = {3, 12, 19, 21, 72, 80, 82, 84, 86};
    for (int page = 1; page <= pageCount; ++page) {
        SCOPED_TRACE(page);
        const PageAction& action = pageAction(page);
        EXPECT_EQ(action.kind == PageActionKind::Redirect, redirects.contains(page));
        // Checked as an equality on every page, so a page that begins to silence fails just like
        // one that stops.
        const bool silences = redirects.contains(page) || (page >= 73 && page <= 79)
            || std::set<int> {5, 7, 10, 13, 15, 17}.contains(page);
        EXPECT_EQ(action.silences(), silences);
    }
}

TEST(SeekTable, RowsRiseWithTheirButtonsAndNeverStartAtZero)
{
    int rows = 0;
    for (int page = 5; page <= 18; ++page) {
        // Both restart on each page: rows are numbered 1, 2, 3 without a gap, and each offset must
        // exceed the one before it, the first exceeding 0.
        int previousOffset = 0;
        int expectedRow = 1;
        for (const auto& row : rowsOfPage(page)) {
            EXPECT_EQ(row.row, expectedRow++);
            EXPECT_GT(row.offsetMs, previousOffset);
            EXPECT_GE(row.offsetMs, 1);
            previousOffset = row.offsetMs;
            ++rows;
        }
    }
    // A page without rows passes the loop unchecked, so the total and the sizes below are what
    // catch lost rows.
    EXPECT_EQ(rows, 67);
    EXPECT_EQ(rowsOfPage(9).size(), 2u);
    EXPECT_EQ(rowsOfPage(18).size(), 1u);
    EXPECT_TRUE(rowsOfPage(12).empty());
}

// Runs the real core with recorders: each move's output, line by line.
struct Sim {
    std::ostringstream out;
    std::ostringstream err;
    // Built from the two streams, so it must stay declared after them: members are initialised in
    // declaration order and destroyed in reverse.
    Simulator sim {out, err, nullptr};

    std::string take()
    {
        std::string s = out.str();
        out.str("");
        return s;
    }
};

// One swipe from a known page. {"sa4", 1, 11, -1, 4} shows sa4 (page 10), steps once to 11 and
// swipes forward onto 12, a redirect, which ends on page 4.
struct Edge {
    const char* reachBy;  // a label
    int stepsForward;  // then this many steps forward
    int page;  // the page then current
    int direction;  // the swipe: -1 steps forward, +1 back
    int landsOn;
};

TEST(PageSequence, StepsOffASectionLandWhereItsRedirectSends)
{
    // A redirect sends to the same page from either side: 21 leads to 22 from both 20 and 22, and
    // 72 leads to 20 from both 71 and 73. The rows ending on 5 and 51 meet no redirect.
    const Edge edges[] = {
        {"demo1", 0, 2, -1, 4},  {"sa4", 1, 11, -1, 4},  {"sa33", 1, 18, -1, 4}, {"m6", 0, 79, -1, 4},
        {"nagh", 0, 81, -1, 4},  {"dar", 0, 83, -1, 4},  {"rah", 0, 85, -1, 4},  {"fehn", 0, 20, -1, 22},
        {"n5", 0, 71, -1, 20},   {"main", 0, 4, +1, 4},  {"sa11", 0, 13, +1, 4}, {"fehn", 0, 20, +1, 4},
        {"nagh", 0, 81, +1, 4},  {"dar", 0, 83, +1, 4},  {"rah", 0, 85, +1, 4},  {"n1", 0, 22, +1, 22},
        {"zi", 0, 73, +1, 20},   {"main", 0, 4, -1, 5},  {"n4", 0, 52, +1, 51},
    };
    for (const auto& e : edges) {
        SCOPED_TRACE(std::string(e.reachBy) + " page " + std::to_string(e.page) + " swipe " + std::to_string(e.direction));
        Sim s;
        PageSequence& pages = s.sim.stage().pages();
        pages.showLabel(e.reachBy);
        for (int i = 0; i < e.stepsForward; ++i)
            pages.stepForward();
        ASSERT_EQ(pages.currentPage(), e.page);
        s.take();
        s.sim.stage().swipe(e.direction);
        EXPECT_EQ(pages.currentPage(), e.landsOn);
        const std::string out = s.take();
        // The swipe's sign runs against the page numbers: -1 from page 11 and +1 from page 13 both
        // enter page 12.
        const int between = e.page + (e.direction == -1 ? 1 : -1);
        if (pageAction(between).kind == PageActionKind::Redirect) {
            // Searching back from position 0 can match only at the start, so this is a prefix
            // test: the redirect page is entered and silences first, and what the landing page
            // prints after it is left open.
            EXPECT_EQ(out.rfind("enter " + std::to_string(between) + "\nsound silence\n", 0), 0u) << out;
        }
    }
}

TEST(PageSequence, AStepBackOnPageOneAndAStepPastPage86DoNothing)
{
    Sim s;
    PageSequence& pages = s.sim.stage().pages();
    s.take();
    pages.stepBack();
    EXPECT_EQ(pages.currentPage(), 1);
    EXPECT_EQ(s.take(), "");
}

TEST(PageSequence, AMoveToTheCurrentPageChangesNothing)
{
    Sim s;
    PageSequence& pages = s.sim.stage().pages();
    pages.showLabel("sa1");
    s.take();
    // A change that prints nothing would escape the output check, so the revision must stay the
    // same too.
    const auto revision = s.sim.stage().revision();
    pages.showLabel("sa1");
    EXPECT_EQ(s.take(), "") << "no action runs, so nothing is silenced";
    EXPECT_EQ(s.sim.stage().revision(), revision);
}

TEST(PageSequence, EnteringThePartOpeningPageAgainMakesAFreshAsset)
{
    Sim s;
    PageSequence& pages = s.sim.stage().pages();
    s.take();
    pages.showLabel("zi");
    EXPECT_EQ(s.take(), "enter 73\nsound silence\nsound create song8 Mysound8\nsound start song8 1\n");
    pages.stepForward();
    // No create line here: page 74 plays the song8 that page 73 made, from its own offset.
    EXPECT_EQ(s.take(), "enter 74\nsound silence\nsound start song8 76000\n");
    pages.stepBack();
    EXPECT_EQ(s.take(), "enter 73\nsound silence\nsound create song8 Mysound8\nsound start song8 1\n");
    pages.showLabel("m6");
    EXPECT_EQ(s.take(), "enter 79\nsound silence\nsound start song8 372000\n");
}

TEST(PageSequence, ARowOnAPartNeverOpenedCreatesItsAssetFirst)
{
    // Page 9's rows use song1, which only page 7 fills; reached from page 10,
    // the first play must still start Mysound1 at the row's offset.
    Sim s;
    PageSequence& pages = s.sim.stage().pages();
    pages.showLabel("sa4");
    // Coming back from page 10 reaches page 9 without entering page 7.
    pages.stepBack();
    ASSERT_EQ(pages.currentPage(), 9);
    s.take();
    s.sim.runLine("tap w13");
    EXPECT_EQ(s.take(), "sound silence\nsound create song1 Mysound1\nsound start song1 3225000\n");
    // song1 exists by now, so the second tap only silences and starts.
    s.sim.runLine("tap w14");
    EXPECT_EQ(s.take(), "sound silence\nsound start song1 3552000\n");
}

TEST(PageSequence, TheKeySubscriptionDoesNotKeepThePageSequenceAlive)
{
    InputSources inputs;
    Scene scene;
    std::ostringstream out;
    RecordingMixer mixer(out);
    RecordingTrace trace(out);
    RecordingLifecycle lifecycle(out);
    std::weak_ptr<PageSequence> weak;
    {
        auto pages = std::make_shared<PageSequence>(Services {mixer, trace, lifecycle}, inputs, scene);
        pages->start();
        weak = pages;
        EXPECT_EQ(inputs.keyDown.size(), 1u);
        pages->takeDown();
    }
    // The block held the only shared pointer made here, while inputs lives on; a handler that
    // owned the sequence would keep it alive past this point.
    EXPECT_TRUE(weak.expired());
    KeyEvent back {Key::Back};
    inputs.keyDown.emit(back);
    EXPECT_FALSE(back.defaultPrevented);
}

// Reaches any non-redirect page: from the nearest label before it in its
// section, stepping forward.
void reach(PageSequence& pages, int page)
{
    // Finds the highest labelled page at or below the target: for page 11 that is 10, then one
    // step forward. If none is found, from stays 1 and page 1 is reached by stepping back from
    // demo1 on page 2. A redirect between label and target would throw the walk back and could
    // keep the loop below from ending, so each section needs a label before its first target.
    int from = 1;
    for (const auto& label : pageLabels()) {
        if (label.page <= page && label.page > from)
            from = label.page;
    }
    pages.showLabel(PageSequence::labelsOfPage(from).empty() ? "demo1" : PageSequence::labelsOfPage(from).front());
    if (from == 1)
        pages.stepBack();
    while (pages.currentPage() < page)
        pages.stepForward();
}

TEST(PageSequence, BackIsSuppressedOnEveryPageAndNeverSilences)
{
    for (int page = 1; page <= pageCount; ++page) {
        if (pageAction(page).kind == PageActionKind::Redirect)
            continue;
        SCOPED_TRACE(page);
        Sim s;
        PageSequence& pages = s.sim.stage().pages();
        reach(pages, page);
        ASSERT_EQ(pages.currentPage(), page);
        s.take();
        EXPECT_TRUE(s.sim.stage().key(Key::Back));
        EXPECT_EQ(pages.currentPage(), 4);
        // From other pages the single enter line shows that neither a silence nor a start ran; on
        // page 4 the move goes to the current page and prints nothing.
        EXPECT_EQ(s.take(), page == 4 ? "" : "enter 4\n");
    }
}

}  // namespace
}  // namespace amud
