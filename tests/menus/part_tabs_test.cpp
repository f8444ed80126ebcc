// SPDX-License-Identifier: MIT
// The part tab bars: where each tab leads and what it silences.
#include "menus/part_tabs.hpp"
#include "tests/menus/sim_session.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace amud {
namespace {

using testing::SimSession;

// A tab tapped on a page of its collection, with a track of the page playing:
// the tab itself never silences, so only an opening page's action does; a
// tab naming the page already shown prints nothing and the track plays on.
struct TabCase {
    const char* name;
    const char* label;   // the part opened first
    int steps;           // swipes forward from it, onto a wire-only page or not
    const char* play;    // a row started there
    const char* tab;
    const char* output;  // what the tab tap prints
};

constexpr TabCase tabCases[] = {
    {"wire-only page 6, bs2", "sa1", 1, "q7", "bs2", "enter 7\nsound silence\nsound create song1 Mysound1\n"},
    {"wire-only page 6, bs1", "sa1", 1, "q7", "bs1", "enter 5\nsound silence\nsound create song Mysound\n"},
    {"page 8, bs4 shows sa4", "sa2", 1, "w7", "bs4", "enter 10\nsound silence\nsound create song3 Mysound3\n"},
    {"current page 5, bs1", "sa1", 0, "q1", "bs1", ""},
    {"current page 10, bs4", "sa4", 0, "r1", "bs4", ""},
    {"wire-only page 14, bs22", "sa11", 1, "y7", "bs22", "enter 15\nsound silence\nsound create song6 Mysound6\n"},
    {"page 16, bs44 shows sa33", "sa22", 1, "u7", "bs44", "enter 17\nsound silence\nsound create song7 Mysound7\n"},
    {"page 18, bs11", "sa33", 1, "i7", "bs11", "enter 13\nsound silence\nsound create song5 Mysound5\n"},
    {"current page 15, bs22", "sa22", 0, "u1", "bs22", ""},
};

TEST(PartTabs, ATabShowsItsPartAndLeavesSilencingToTheOpeningPage)
{
    for (const auto& c : tabCases) {
        SCOPED_TRACE(c.name);
        SimSession sim;
        sim.show(c.label);
        for (int i = 0; i < c.steps; ++i)
            sim("swipe -1");
        const std::string started = sim(std::string("tap ") + c.play);
        ASSERT_TRUE(started.starts_with("sound silence\nsound start ")) << started;
        EXPECT_EQ(sim(std::string("tap ") + c.tab), c.output);
    }
}

struct BarCase {
    const char* label;
    const char* bar;
    std::array<const char*, 3> tabs;
    std::array<const char*, 3> classes;
};

constexpr BarCase bars[] = {
    {"sa1", "Symbol10_39", {"bs1", "bs2", "bs4"}, {"Symbol3_40", "", "Symbol6_42"}},
    {"sa11", "Symbol11_63", {"bs11", "bs22", "bs44"}, {"Symbol3_40", "", "Symbol6_42"}},
};

TEST(PartTabs, BarsStandInTheLeftStripAsThreeStackedTabsWiredAtOnce)
{
    for (const auto& c : bars) {
        SCOPED_TRACE(c.bar);
        SimSession sim;
        sim.show(c.label);
        auto* bar = dynamic_cast<Clip*>(sim.pages().child(c.bar));
        ASSERT_NE(bar, nullptr);
        EXPECT_FALSE(bar->isPlaying()) << "the bar holds on its only frame";
        double top = 150;
        for (std::size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(c.tabs[i]);
            auto* tab = bar->childAs<Button>(c.tabs[i]);
            ASSERT_NE(tab, nullptr);
            EXPECT_EQ(tab->className(), c.classes[i]);
            EXPECT_TRUE(tab->isWired());
            const Rect r = tab->stageHitArea();
            EXPECT_GE(r.x, 4);
            EXPECT_LE(r.x + r.width, 70);
            EXPECT_NEAR(r.width, 62.6, 0.5);
            EXPECT_NEAR(r.height, 150, 0.5);
            EXPECT_NEAR(r.y, top, 0.5);
            top += r.height;
        }
    }
}

}  // namespace
}  // namespace amud
