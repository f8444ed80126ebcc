// SPDX-License-Identifier: MIT
// The home clips: wiring frames, silencing and the hidden second button.
#include "menus/home_clips.hpp"
#include "tests/menus/sim_session.hpp"

#include <gtest/gtest.h>

namespace amud {
namespace {

using testing::SimSession;

// One label per section that carries the home button, and what entering it prints.
struct SectionCase {
    const char* label;
    int page;
};

// The page is the one the label itself opens, so a wrong label fails before any tap is tried.
constexpr SectionCase sections[] = {
    {"sa1", 5}, {"sa11", 13}, {"fehn", 20}, {"n1", 22}, {"zi", 73}, {"nagh", 81}, {"dar", 83}, {"rah", 85},
};

TEST(HomeClip, EverySectionsHomeButtonActsFromFrame30AndSilencesBeforeShowingMain)
{
    for (const auto& c : sections) {
        SCOPED_TRACE(c.label);
        SimSession sim;
        sim.show(c.label);
        ASSERT_EQ(sim.pages().currentPage(), c.page);
        sim("tick 28");  // frame 29
        // An empty answer means the tap reached no wired handler; one tick later the same tap must
        // work.
        EXPECT_EQ(sim("tap button_109"), "");
        sim("tick 1");
        // The order of the two lines matters: sound must stop before page 4 is entered.
        EXPECT_EQ(sim("tap button_109"), "sound silence\nenter 4\n");
    }
}

TEST(HomeClip, StaysWiredWhileMovingWithinASectionAndStartsOverInTheNext)
{
    SimSession sim;
    sim.show("sa1");
    sim("tick 29");
    // The tap after this swipe is made without a tick, so it can answer only if the clip came
    // along from page 5 with its handler.
    EXPECT_EQ(sim("swipe -1"), "enter 6\n");
    EXPECT_EQ(sim("tap button_109"), "sound silence\nenter 4\n") << "the same, wired instance on page 6";

    sim.show("fehn");
    // Brings the topic buttons to frame 54, where m1 is wired. The home clip here is then past
    // frame 30 too, so silence on page 22 shows that a new one began.
    sim("tick 53");
    EXPECT_EQ(sim("tap m1"), "enter 22\n");
    EXPECT_EQ(sim("tap button_109"), "") << "page 22 starts a section: a fresh home clip at frame 1";
}

TEST(TopicHomeClip, ShowsFehn1FromFrame8WithoutSilencing)
{
    SimSession sim;
    sim.show("n3");
    // Showing the page leaves the clip on frame 1, so six ticks reach frame 7, the last one
    // without a handler.
    sim("tick 6");
    EXPECT_EQ(sim("tap buttonas"), "");
    sim("tick 1");
    EXPECT_EQ(sim("tap buttonas"), "enter 20\n");
}

TEST(TopicHomeClip, ItsUnboundButton109IsHiddenSoOnlyTheHomeButtonAnswers)
{
    SimSession sim;
    sim.show("n2");
    sim("tick 40");
    auto* copy = sim.pages().child("Symbol176copy_95");
    ASSERT_NE(copy, nullptr);
    // Looked up directly in its clip, as a hidden button is still a child although a tap by name
    // passes it over.
    auto* unbound = copy->childAs<Button>("button_109");
    ASSERT_NE(unbound, nullptr);
    EXPECT_FALSE(unbound->isVisible());
    EXPECT_FALSE(unbound->isWired());
    EXPECT_EQ(sim("tap button_109"), "sound silence\nenter 4\n") << "exactly one shown button_109 on the page";
}

}  // namespace
}  // namespace amud
