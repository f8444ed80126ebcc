// SPDX-License-Identifier: MIT
// The recitation: the timing rule and the exact tick of every page turn.
#include "audio/recitation.hpp"
#include "app/page_action.hpp"
#include "tests/menus/sim_session.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace amud {
namespace {

using testing::SimSession;

TEST(Recitation, EveryTimerFollowsTheTimingRuleOfItsPagesOffsets)
{
    // 24 frames a second over the segment's whole seconds, less 20, with the
    // segment running from this page's offset to the next page's.
    for (const auto& segment : recitationSegments()) {
        if (segment.actionFrame == 0)
            continue;
        SCOPED_TRACE(segment.page);
        const int lengthMs = pageAction(segment.page + 1).offsetMs - pageAction(segment.page).offsetMs;
        const int seconds = static_cast<int>(std::lround(lengthMs / 1000.0));
        EXPECT_EQ(segment.actionFrame, 24 * seconds - 20);
        EXPECT_EQ(PageSequence::pageOfLabel(segment.nextLabel), segment.page + 1);
    }
}

struct TimerCase {
    const char* label;     // the page entered
    int ticksToTurn;       // the page turns on exactly this tick after entry
    const char* turn;      // what the turn prints
};

constexpr TimerCase timers[] = {
    {"zi", 1803, "enter 74\nsound silence\nsound start song8 76000\n"},
    {"m1", 1443, "enter 75\nsound silence\nsound start song8 137000\n"},
    {"m2", 1347, "enter 76\nsound silence\nsound start song8 194000\n"},
    {"m3", 1491, "enter 77\nsound silence\nsound start song8 257000\n"},
    {"m4", 1203, "enter 78\nsound silence\nsound start song8 308000\n"},
    {"m5", 1515, "enter 79\nsound silence\nsound start song8 372000\n"},
};

TEST(Recitation, EachPageTurnsExactlyWhenItsTimerReachesItsActionFrame)
{
    for (const auto& c : timers) {
        SCOPED_TRACE(c.label);
        SimSession sim;
        sim.show(c.label);
        EXPECT_EQ(sim("tick " + std::to_string(c.ticksToTurn - 1)), "");
        EXPECT_EQ(sim("tick 1"), c.turn);
    }
}

TEST(Recitation, TheLastPageNeverTurnsByItself)
{
    SimSession sim;
    sim.show("m6");
    EXPECT_EQ(sim("tick 20000"), "");
    EXPECT_EQ(sim.pages().currentPage(), 79);
    EXPECT_NE(sim.pages().child("Symbol221_217"), nullptr);
}

TEST(Recitation, EachPageShowsItsOwnTextPartAndTimerOnly)
{
    SimSession sim;
    sim.show("zi");
    for (const auto& segment : recitationSegments()) {
        SCOPED_TRACE(segment.page);
        ASSERT_EQ(sim.pages().currentPage(), segment.page);
        const auto* part = sim.pages().child(segment.textPart);
        ASSERT_NE(part, nullptr);
        EXPECT_NEAR(part->bounds().width, 426.1, 1e-9);
        EXPECT_NEAR(part->bounds().height, 564.1, 1e-9);
        // No other page's text part or timer stands on this page.
        for (const auto& other : recitationSegments()) {
            if (other.page == segment.page)
                continue;
            EXPECT_EQ(sim.pages().child(other.textPart), nullptr) << other.textPart;
            if (!other.timer.empty()) {
                EXPECT_EQ(sim.pages().child(other.timer), nullptr) << other.timer;
            }
        }
        if (!segment.timer.empty()) {
            EXPECT_NE(sim.pages().child(segment.timer), nullptr);
        }
        sim("swipe -1");
    }
}

}  // namespace
}  // namespace amud
