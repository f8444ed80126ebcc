// SPDX-License-Identifier: MIT
// A long random walk through the whole app: taps on whatever buttons are shown,
// presses held across ticks, swipes, keys and runs of ticks, from a fixed seed.
// After every event the invariants that hold everywhere must hold: the page is
// never a redirect page, every sound start follows a silence in the same event,
// no selector shows more than one panel, and no hidden or dead button is listed
// as shown. The sanitizer run makes it a crash and memory-safety check as well.
#include "app/button.hpp"
#include "app/page_action.hpp"
#include "app/stage.hpp"
#include "app/tree_walk.hpp"
#include "guide/detail_selector.hpp"
#include "tests/menus/sim_session.hpp"
#include "tools/sim/simulator.hpp"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace amud {
namespace {

void checkSelectors(const DisplayObject& root)
{
    forEachNode(root, [](const DisplayObject& node) {
        if (const auto* selector = dynamic_cast<const DetailSelector*>(&node)) {
            int shownPanels = 0;
            for (const auto& panel : selector->table().panels) {
                if (const auto* p = selector->child(panel); p && p->isVisible())
                    ++shownPanels;
            }
            EXPECT_LE(shownPanels, 1) << "selector " << selector->pathName();
        }
    });
}

TEST(RandomWalk, InvariantsHoldAfterEveryEvent)
{
    std::ostringstream out, err;
    Simulator sim(out, err, nullptr);
    std::mt19937 random(20261222);
    const char* keys[] = {"key back", "key menu", "key search", "key other"};
    const char* swipes[] = {"swipe 1", "swipe -1", "swipe 0"};
    std::set<int> visited;
    int steps = 0;
    for (int step = 0; step < 20000; ++step) {
        const std::vector<const Button*> shown = testing::shownButtons(sim.stage().pages());
        std::string line;
        const int kind = static_cast<int>(random() % 100);
        if (kind < 45 && !shown.empty()) {
            const Button* target = shown[random() % shown.size()];
            // Quitting would end the walk; the menu's own tests cover it.
            if (target->pathName() == "btnexit")
                continue;
            line = "tap " + pathOf(*target);
        } else if (kind < 60) {
            line = swipes[random() % 3];
        } else if (kind < 70) {
            line = keys[random() % 4];
        } else if (kind < 97) {
            line = "tick " + std::to_string(random() % 80);
        } else {
            line = "tick 1900";  // long enough for a recitation page to turn
        }
        out.str("");
        ASSERT_FALSE(sim.runLine(line)) << line;
        SCOPED_TRACE("step " + std::to_string(step) + ": " + line);

        ++steps;
        ASSERT_FALSE(sim.hasQuit());
        const int page = sim.stage().pages().currentPage();
        visited.insert(page);
        ASSERT_NE(pageAction(page).kind, PageActionKind::Redirect) << "page " << page;
        std::istringstream effects(out.str());
        bool silenced = false;
        for (std::string effect; std::getline(effects, effect);) {
            if (effect == "sound silence")
                silenced = true;
            if (effect.rfind("sound start ", 0) == 0) {
                EXPECT_TRUE(silenced) << "a start without a silence before it";
            }
            EXPECT_NE(effect.rfind("miss ", 0), 0u) << "a shown button must be found by its path";
        }
        checkSelectors(sim.stage().pages());
    }
    // The walk must really get around, or it proves nothing.
    EXPECT_GT(steps, 15000);
    EXPECT_GE(visited.size(), 35u) << "pages visited";
    for (int landmark : {2, 4, 5, 7, 10, 13, 15, 17, 20, 22, 73, 74, 81, 83, 85})
        EXPECT_TRUE(visited.contains(landmark)) << "never reached page " << landmark;
}

}  // namespace
}  // namespace amud
