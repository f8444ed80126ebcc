// SPDX-License-Identifier: MIT
// The main menu: its entrance and the table of its eight entries.
#include "menus/main_menu.hpp"
#include "tests/menus/sim_session.hpp"

#include <gtest/gtest.h>

#include <set>

namespace amud {
namespace {

using testing::SimSession;

// What each entry prints when tapped once the menu is wired: its own silence
// (or none), the move, then whatever the entered page's action does.
struct EntryCase {
    const char* button;
    const char* output;
};

// A silence before the enter line is the entry's own, one after it comes from the page entered.
// Thus button_105 has both, while button_113 enters page 73 first and leaves the silencing to that
// page.
constexpr EntryCase entryCases[] = {
    {"button_105", "sound silence\nenter 13\nsound silence\nsound create song5 Mysound5\n"},
    {"button_106", "sound silence\nenter 5\nsound silence\nsound create song Mysound\n"},
    {"button_107", "sound silence\nenter 20\n"},
    {"button_108", "sound silence\nenter 81\n"},
    {"btnexit", "quit\n"},
    {"button_110", "sound silence\nenter 85\n"},
    {"button_111", "sound silence\nenter 83\n"},
    {"button_113", "enter 73\nsound silence\nsound create song8 Mysound8\nsound start song8 1\n"},
};

TEST(MainMenu, EachEntryActsOnlyFromFrame17AndSilencesAsItsRowSays)
{
    for (const auto& c : entryCases) {
        SCOPED_TRACE(c.button);
        // Each entry needs a fresh session, since a successful tap leaves the menu or quits.
        SimSession sim;
        EXPECT_EQ(sim("key back"), "enter 4\n");
        sim("tick 15");  // frame 16: still the entrance
        EXPECT_EQ(sim(std::string("tap ") + c.button), "");
        // Guards btnexit during the entrance: the app must not have quit even if nothing was
        // printed.
        EXPECT_FALSE(sim.hasQuit());
        sim("tick 1");  // frame 17: held and wired
        EXPECT_EQ(sim(std::string("tap ") + c.button), c.output);
        // The string_view makes this compare characters; two const char pointers would compare
        // addresses.
        EXPECT_EQ(sim.hasQuit(), std::string_view(c.button) == "btnexit");
    }
}

TEST(MainMenu, BackOnTheShownMenuKeepsFrame17AndWiresNothingTwice)
{
    SimSession sim;
    sim.run({"key back", "tick 16"});
    // Covers both a repeated show and five more ticks on the held frame, either of which could
    // wire the buttons again if the menu restarted or ran on.
    EXPECT_EQ(sim.run({"key back", "tick 5", "key back"}), "") << "a show of the current page changes nothing";
    auto* menu = dynamic_cast<Clip*>(sim.pages().child("Symbol15_14"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->currentFrame(), MainMenu::wiringFrame);
    EXPECT_FALSE(menu->isPlaying());
    // Walks the menu's own table rather than the cases above, so an entry added there is checked
    // here as well.
    for (const auto& entry : mainMenuEntries()) {
        auto* button = menu->childAs<Button>(entry.button);
        ASSERT_NE(button, nullptr) << entry.button;
        // With two handlers a single tap would run the entry's action twice.
        EXPECT_EQ(button->handlerCount(), 1u) << entry.button;
    }
    EXPECT_EQ(sim("tap button_107"), "sound silence\nenter 20\n");
}

TEST(MainMenu, ButtonsStandInATwoByFourGridInTheLowerPage)
{
    SimSession sim;
    sim("key back");
    auto* menu = sim.pages().child("Symbol15_14");
    ASSERT_NE(menu, nullptr);
    const auto buttons = testing::shownButtons(*menu);
    ASSERT_EQ(buttons.size(), 8u);
    // Sets of exact coordinates, so a button out of line by a fraction adds a column or row. Two
    // columns by four rows give eight places, and as eight buttons may not overlap, each place
    // must hold one.
    std::set<double> columns, rows;
    for (const Button* a : buttons) {
        SCOPED_TRACE(a->instanceName());
        const Rect r = a->stageHitArea();
        EXPECT_GE(r.y, 300);
        // The lower limit of 44 each way keeps a button big enough for a thumb.
        EXPECT_GE(r.height, 44);
        EXPECT_GE(r.width, 44);
        EXPECT_GE(r.x, 0);
        EXPECT_LE(r.x + r.width, stageWidth);
        EXPECT_LE(r.y + r.height, stageHeight);
        columns.insert(r.x);
        rows.insert(r.y);
        for (const Button* b : buttons) {
            // Skips the button itself, which would always overlap. Buttons that merely share an
            // edge pass, because overlaps() uses strict comparisons.
            if (a != b) {
                EXPECT_FALSE(testing::overlaps(r, b->stageHitArea())) << "overlaps " << b->instanceName();
            }
        }
    }
    EXPECT_EQ(columns.size(), 2u);
    EXPECT_EQ(rows.size(), 4u);
}

}  // namespace
}  // namespace amud
