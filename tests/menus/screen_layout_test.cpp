// SPDX-License-Identifier: MIT
// The shown buttons of a page must never stand over one another (a tap would
// reach the wrong one), must be big enough for a thumb and must lie on the
// stage. Checked on every page that carries a menu, intro, recitation or
// about piece, once its clips have finished their entrances.
#include "tests/menus/sim_session.hpp"

#include <gtest/gtest.h>

#include <string>

namespace amud {
namespace {

using testing::SimSession;

void expectButtonsSound(const PageSequence& pages)
{
    const auto buttons = testing::shownButtons(pages);
    ASSERT_FALSE(buttons.empty());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const Rect a = buttons[i]->stageHitArea();
        const std::string name = pathOf(*buttons[i]);
        EXPECT_GE(a.width, 44) << name;
        EXPECT_GE(a.height, 44) << name;
        EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.width <= stageWidth && a.y + a.height <= stageHeight) << name;
        for (std::size_t j = i + 1; j < buttons.size(); ++j)
            EXPECT_FALSE(testing::overlaps(a, buttons[j]->stageHitArea())) << name << " and " << pathOf(*buttons[j]);
    }
}

// A label to start from and how many pages to walk forward from it.
struct Walk {
    const char* label;
    int pages;
};

constexpr Walk walks[] = {
    {"main", 1}, {"sa1", 7}, {"sa11", 6}, {"fehn", 1}, {"n1", 1}, {"zi", 7}, {"dar", 1},
};

TEST(ScreenLayout, ShownButtonsNeverOverlapAndAreBigEnoughForAThumb)
{
    {
        SCOPED_TRACE("intro pages");
        SimSession sim;
        expectButtonsSound(sim.pages());
        sim("swipe -1");
        expectButtonsSound(sim.pages());
    }
    for (const auto& walk : walks) {
        SimSession sim;
        sim.show(walk.label);
        for (int i = 0; i < walk.pages; ++i) {
            if (i > 0)
                sim("swipe -1");
            SCOPED_TRACE("page " + std::to_string(sim.pages().currentPage()));
            sim("tick 60");
            expectButtonsSound(sim.pages());
        }
    }
}

}  // namespace
}  // namespace amud
