// SPDX-License-Identifier: MIT
// The route map through the real core and amud-sim's own taps: the chooser's
// categories, every point button's panel (the two reversed orders included),
// the at-most-one-panel rule across re-taps and category changes, a fresh
// chooser on every entry, the slider's frames tick by tick, and that nothing
// on the map prints a sound line or moves the page.
#include "app/button.hpp"
#include "app/page_sequence.hpp"
#include "app/tree_walk.hpp"
#include "guide/map_tables.hpp"
#include "tools/sim/simulator.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace amud {
namespace {

// The RouteMap tests drive a simulator through text commands and read the result back from its
// printed state, so a check is mostly a string match on "show <path> ..." lines. MapSim empties
// the output after each command, which is what lets an empty return value mean that the command
// printed nothing. The categories table holds the expected wiring and is walked by most of the
// tests. A category has to be chosen before its point buttons can be tapped. The MapTables test
// needs no simulator: it checks the guide's tables directly, in the same category order.
constexpr const char* chooser = "Symbol2b_229";
constexpr const char* slider = "Symbol5copy3b_247";

// A simulator standing on the map page, with its output taken per event.
struct MapSim {
    // Members are built in declaration order, so the streams must stay above sim, which is
    // constructed from them, and they also outlive it.
    std::ostringstream out;
    std::ostringstream err;
    Simulator sim {out, err, nullptr};

    // Entering the page prints a line of its own. Taking it here means the first command of a test
    // returns only its own output.
    MapSim()
    {
        sim.stage().pages().showLabel("nagh");
        take();
    }
    PageSequence& pages() { return sim.stage().pages(); }
    // Reading is destructive: a second call with no event between returns an empty string. Only
    // out is drained, not err.
    std::string take()
    {
        std::string s = out.str();
        out.str("");
        return s;
    }
    // A value from runLine counts as a failed command, but the check is not fatal, so the output
    // is still returned. A tap that finds no button is not such a failure: it comes back as
    // ordinary output, such as "miss c1".
    std::string run(const std::string& line)
    {
        EXPECT_FALSE(sim.runLine(line).has_value()) << line;
        return take();
    }
    std::string state() { return run("state"); }
    bool shows(const std::string& line) { return state().find("\n" + line + "\n") != std::string::npos; }

    // The panels shown in a selector: its direct child clips other than interfk.
    std::vector<std::string> shownPanels(const std::string& selector)
    {
        const std::string prefix = "show " + std::string(chooser) + "/" + selector + "/";
        std::vector<std::string> panels;
        std::istringstream lines(state());
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind(prefix, 0) != 0)
                continue;
            // For Symbol5b_248, the line "show Symbol2b_229/Symbol5b_248/sn3 @1" leaves "sn3 @1"
            // and so the name "sn3". A caption inside the panel leaves "sn3/Symbol49b_255",
            // dropped for its slash, and a button leaves "z6 up", dropped because only clips print
            // a frame after " @".
            const std::string rest = line.substr(prefix.size());
            const std::string name = rest.substr(0, rest.find(' '));
            if (name.find('/') == std::string::npos && rest.find(" @") != std::string::npos && name != "interfk")
                panels.push_back(name);
        }
        return panels;
    }
    // The frame and playing state of a top-level clip, as state prints it.
    std::string clipState(const std::string& path)
    {
        std::istringstream lines(state());
        for (std::string line; std::getline(lines, line);) {
            // The " @" after the path keeps the clip's children from matching, since their lines
            // go on with a slash. The text returned starts at the "@", as in "@8 playing", and
            // "absent" can never equal such a value, so a missing clip fails the comparison.
            if (line.rfind("show " + path + " @", 0) == 0)
                return line.substr(std::string("show " + path + " ").size());
        }
        return "absent";
    }
};

using Pairs = std::vector<std::pair<std::string, std::string>>;

// The pairs are kept in vectors because their order matters: one test walks the buttons forwards
// and backwards. A panel missing from panelToCaption is expected to be empty, not ignored.
struct CategoryCase {
    const char* chooserButton;
    const char* buttonClass;
    // The frame the chooser holds once its button is tapped. Frame 1 is the state before any
    // choice, so the categories start at 2.
    int frame;
    const char* selector;
    Pairs buttonToPanel;
    Pairs panelToCaption;  // the panels that present a listed point
};

// Written out by hand, so a wrong entry in the guide's tables cannot also change the expectation.
// Button order does not imply panel order: c1 opens ad7 and c17 opens ad1, while button_9 opens
// sd1.
const CategoryCase categories[] = {
    {"z1", "Symbol6b_239", 2, "Symbol5copy7b_265",
     {{"button_5", "as1"}, {"button_6", "as2"}, {"button_7", "as3"}, {"button_8", "as4"}},
     {{"as1", "Symbol41b_269"}, {"as2", "Symbol42b_270"}}},
    {"z12", "Symbol7b_241", 3, "Symbol5copy11b_291",
     {{"c1", "ad7"}, {"c12", "ad6"}, {"c13", "ad5"}, {"c14", "ad4"}, {"c15", "ad3"}, {"c16", "ad2"}, {"c17", "ad1"}},
     {{"ad1", "Symbol23b_298"}, {"ad2", "Symbol24b_299"}, {"ad3", "Symbol25b_300"}, {"ad6", "Symbol28b_303"},
      {"ad7", "Symbol29b_304"}}},
    {"z13", "Symbol8b_243", 4, "Symbol5copy10_274",
     {{"button_9", "sd1"}, {"button_10", "sd2"}, {"button_11", "sd3"}, {"button_12", "sd4"}, {"button_13", "sd5"},
      {"button_14", "sd6"}, {"button_15", "sd7"}},
     {{"sd1", "Symbol30_280"}, {"sd2", "Symbol31_281"}, {"sd3", "Symbol32_282"}, {"sd4", "Symbol33_283"},
      {"sd5", "Symbol34_284"}, {"sd6", "Symbol35_285"}, {"sd7", "Symbol36_286"}}},
    {"z14", "Symbol9b_245", 5, "Symbol5b_248",
     {{"z9", "sn"}, {"z8", "sn1"}, {"z7", "sn2"}, {"z6", "sn3"}, {"z5", "sn4"}, {"z4", "sn5"}, {"z3", "sn6"},
      {"z2", "sn7"}, {"button_4", "sn8"}},
     {{"sn", "Symbol46b_252"}, {"sn1", "Symbol47b_253"}, {"sn2", "Symbol48b_254"}, {"sn3", "Symbol49b_255"},
      {"sn4", "Symbol50b_256"}, {"sn8", "Symbol54b_260"}}},
};

using Panels = std::vector<std::string>;

TEST(RouteMap, EntersWithTheDrawingBeneathAndNoCategoryChosen)
{
    MapSim map;
    EXPECT_EQ(map.pages().currentPage(), 81);
    // This has to stop the test, because front() on an empty list is undefined.
    ASSERT_FALSE(map.pages().children().empty());
    EXPECT_EQ(map.pages().children().front()->pathName(), "fknaghsheh") << "the map drawing lies beneath everything";
    const std::string state = map.state();
    for (const char* line : {"show fknaghsheh @1", "show Symbol2b_229 @1 held", "show Symbol2b_229/sdf @1",
                             "show Symbol2b_229/z1 up", "show Symbol2b_229/z12 up", "show Symbol2b_229/z13 up",
                             "show Symbol2b_229/z14 up", "show Symbol5copy3b_247 @1 held",
                             "show Symbol5copy3b_247/button_3 up", "show Symbol5copy3b_247/button_2 up"})
        EXPECT_NE(state.find(line), std::string::npos) << line << "\n" << state;
    // A selector that is not on view must be missing from the printed state altogether, so its
    // name is searched for anywhere, not only under the chooser.
    for (const CategoryCase& category : categories)
        EXPECT_EQ(state.find(category.selector), std::string::npos) << "no selector on view before a choice";
}

TEST(RouteMap, EachChooserButtonShowsItsCategorysFrameWithNoPanel)
{
    for (const CategoryCase& category : categories) {
        SCOPED_TRACE(category.chooserButton);
        // A new simulator for each category means its frame is reached from frame 1, not from the
        // category tested before.
        MapSim map;
        // The cast gives null both when no such object exists and when it is not a Button, so one
        // assertion covers both before the pointer is used.
        auto* button = dynamic_cast<Button*>(map.pages().find(category.chooserButton));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->className(), category.buttonClass);
        EXPECT_EQ(map.run(std::string("tap ") + category.chooserButton), "");
        EXPECT_EQ(map.clipState(chooser), "@" + std::to_string(category.frame) + " held");
        const std::string state = map.state();
        EXPECT_NE(state.find(std::string("show Symbol2b_229/") + category.selector + " @1"), std::string::npos);
        EXPECT_NE(state.find(std::string("show Symbol2b_229/") + category.selector + "/interfk @1"), std::string::npos);
        EXPECT_EQ(state.find("Symbol2b_229/sdf"), std::string::npos) << "sdf stands on frame 1 only";
        for (const CategoryCase& other : categories) {
            EXPECT_NE(state.find(std::string("show Symbol2b_229/") + other.chooserButton + " up"), std::string::npos)
                << "the chooser buttons stay on view";
            if (&other != &category) {
                EXPECT_EQ(state.find(other.selector), std::string::npos);
            }
        }
        EXPECT_EQ(map.shownPanels(category.selector), Panels {}) << "a category just chosen shows no panel";
    }
}

// Every point button in table order and then back again, so each tap moves
// the shown panel from a different one; each re-tap keeps it.
TEST(RouteMap, EachPointButtonShowsItsOwnPanelAndHidesTheOthers)
{
    for (const CategoryCase& category : categories) {
        SCOPED_TRACE(category.selector);
        MapSim map;
        map.run(std::string("tap ") + category.chooserButton);
        // For z1 the order is button_5, 6, 7, 8, 8, 7, 6, 5. The way back makes as1 replace as2,
        // where on the way out it appeared with nothing shown before it.
        Pairs order = category.buttonToPanel;
        order.insert(order.end(), category.buttonToPanel.rbegin(), category.buttonToPanel.rend());
        for (const auto& [button, panel] : order) {
            SCOPED_TRACE(button);
            EXPECT_EQ(map.run("tap " + button), "") << "no sound, no page move";
            EXPECT_EQ(map.shownPanels(category.selector), Panels {panel});
            EXPECT_EQ(map.run("tap " + button), "");
            EXPECT_EQ(map.shownPanels(category.selector), Panels {panel}) << "re-tapping changes nothing";
        }
        EXPECT_EQ(map.pages().currentPage(), 81);
    }
}

TEST(RouteMap, APanelThatPresentsAPointHoldsItsCaptionAndTheOthersAreBare)
{
    for (const CategoryCase& category : categories) {
        SCOPED_TRACE(category.selector);
        MapSim map;
        map.run(std::string("tap ") + category.chooserButton);
        for (const auto& [button, panel] : category.buttonToPanel) {
            SCOPED_TRACE(panel);
            map.run("tap " + button);
            const std::string panelPath = std::string("show Symbol2b_229/") + category.selector + "/" + panel + "/";
            std::vector<std::string> inside;
            std::istringstream lines(map.state());
            for (std::string line; std::getline(lines, line);) {
                // Keeps what lies between the panel's path and the next space, so
                // ".../sn3/Symbol49b_255 @1" gives "Symbol49b_255". Anything nested deeper would
                // keep its slash and fail the exact comparison below.
                if (line.rfind(panelPath, 0) == 0)
                    inside.push_back(line.substr(panelPath.size(), line.find(' ', panelPath.size()) - panelPath.size()));
            }
            const auto it = std::find_if(category.panelToCaption.begin(), category.panelToCaption.end(),
                                         [&](const auto& entry) { return entry.first == panel; });
            const std::vector<std::string> expected =
                it == category.panelToCaption.end() ? std::vector<std::string> {} : std::vector {it->second};
            EXPECT_EQ(inside, expected);
        }
    }
}

TEST(RouteMap, ReturningToACategoryShowsNoPanelButReTappingItsOwnButtonKeepsOne)
{
    MapSim map;
    map.run("tap z14");
    map.run("tap z6");
    ASSERT_EQ(map.shownPanels("Symbol5b_248"), Panels {"sn3"});
    EXPECT_EQ(map.run("tap z14"), "") << "the category on view";
    EXPECT_EQ(map.shownPanels("Symbol5b_248"), Panels {"sn3"}) << "choosing the category on view changes nothing";

    map.run("tap z12");
    EXPECT_EQ(map.state().find("Symbol5b_248"), std::string::npos) << "leaving the frame takes the selector down";
    map.run("tap c1");
    ASSERT_EQ(map.shownPanels("Symbol5copy11b_291"), Panels {"ad7"});
    // sn3 was showing when this category was left, so a selector that survived the change of frame
    // would still show it here.
    map.run("tap z14");
    EXPECT_EQ(map.shownPanels("Symbol5b_248"), Panels {}) << "the selector starts again with every panel hidden";
    map.run("tap z12");
    EXPECT_EQ(map.shownPanels("Symbol5copy11b_291"), Panels {});
    map.run("tap c17");
    EXPECT_EQ(map.shownPanels("Symbol5copy11b_291"), Panels {"ad1"});
}

TEST(RouteMap, PointButtonsOfACategoryNotOnViewMiss)
{
    MapSim map;
    for (const CategoryCase& category : categories) {
        const std::string button = category.buttonToPanel.front().first;
        EXPECT_EQ(map.run("tap " + button), "miss " + button + "\n") << "before any category is chosen";
    }
    map.run("tap z13");
    // One or more buttons from each of the other three categories. The check after the loop
    // confirms that the misses opened nothing in the category on view.
    for (const char* button : {"z9", "c1", "button_5", "button_4"})
        EXPECT_EQ(map.run(std::string("tap ") + button), std::string("miss ") + button + "\n");
    EXPECT_EQ(map.shownPanels("Symbol5copy10_274"), Panels {});
}

TEST(RouteMap, LeavingAndEnteringAgainStartsAFreshChooserAndSlider)
{
    // Both clips are first moved away from their starting state: the chooser to frame 4 with sd3
    // open, the slider to frame 10 in mid-movement (8 on the tap, then two ticks). Otherwise a
    // reused clip could pass for a new one.
    MapSim map;
    map.run("tap z13");
    map.run("tap button_11");
    map.run("tap button_3");
    map.run("tick 2");
    DisplayObject* oldChooser = map.pages().child(chooser);
    ASSERT_NE(oldChooser, nullptr);
    // Holding a reference keeps the old chooser's memory from being freed. That makes isAlive()
    // valid to call after the page is left, and stops a new chooser from being given the same
    // address, which would spoil the comparison further down.
    auto oldRef = oldChooser->shared_from_this();

    EXPECT_EQ(map.run("key back"), "enter 4\n") << "the Back key silences nothing";
    EXPECT_FALSE(oldRef->isAlive());
    // This goes to the pages directly and not through run(), so its output has to be taken
    // separately.
    map.pages().showLabel("nagh");
    EXPECT_EQ(map.take(), "enter 81\n");
    EXPECT_EQ(map.clipState(chooser), "@1 held");
    EXPECT_EQ(map.clipState(slider), "@1 held");
    EXPECT_EQ(map.state().find("Symbol5copy10_274"), std::string::npos);
    EXPECT_NE(map.pages().child(chooser)->shared_from_this(), oldRef);

    // The fresh chooser is wired again, exactly once.
    auto* z1 = dynamic_cast<Button*>(map.pages().find("z1"));
    ASSERT_NE(z1, nullptr);
    EXPECT_EQ(z1->handlerCount(), 1u);
    map.run("tap z1");
    EXPECT_EQ(map.clipState(chooser), "@2 held");
}

TEST(RouteMap, SliderRunsEachMovementFromItsLabelToTheNextRestingFrame)
{
    struct Step {
        const char* event;
        const char* expected;
    };
    // The steps share one simulator, so each starts where the last ended and inserting one shifts
    // those after it. A tap jumps at once to the first frame of its movement, 2 for down or 8 for
    // up, from wherever the slider is. Each tick then advances one frame until it holds at 7 or
    // 13: after a tap to 8, "tick 5" lands exactly on 13.
    const Step steps[] = {
        {"tick 3", "@1 held"},
        {"tap button_3", "@8 playing"},  // up: from "bala"
        {"tick", "@9 playing"},
        {"tick 3", "@12 playing"},
        {"tick", "@13 held"},
        {"tick 4", "@13 held"},
        {"tap button_3", "@8 playing"},  // up again, from "bala" again
        {"tick 5", "@13 held"},
        {"tap button_2", "@2 playing"},  // down: from "paeen"
        {"tick 2", "@4 playing"},
        {"tap button_2", "@2 playing"},  // during the movement: back to its label
        {"tick 4", "@6 playing"},
        {"tick", "@7 held"},
        {"tick 3", "@7 held"},
        {"tap button_2", "@2 playing"},  // down again from its resting frame
        {"tick 5", "@7 held"},
        {"tap button_3", "@8 playing"},
        {"tick 2", "@10 playing"},
        {"tap button_2", "@2 playing"},  // a down tap during the up movement
        {"tick 5", "@7 held"},
    };
    MapSim map;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.event);
        EXPECT_EQ(map.run(step.event), "");
        EXPECT_EQ(map.clipState(slider), step.expected);
    }
    EXPECT_EQ(map.clipState(chooser), "@1 held") << "the slider leaves the chooser alone";
}

// Every shown button on the map, on each of the chooser's frames: big enough
// for a thumb, on the stage, and clear of every other.
TEST(RouteMap, ShownButtonsNeverOverlapOnAnyChooserFrame)
{
    MapSim map;
    // The empty choice must come first, since it taps nothing and relies on the chooser still
    // being on frame 1. The later choices follow one another in the same simulator.
    for (const char* choice : {"", "z1", "z12", "z13", "z14"}) {
        SCOPED_TRACE(choice);
        if (*choice)
            map.run(std::string("tap ") + choice);
        // Collected again after each tap, because a change of frame takes the previous selector
        // and its buttons down.
        std::vector<const Button*> buttons;
        forEachShown(map.pages(), [&buttons](const DisplayObject& node) {
            if (const Button* button = node.asButton())
                buttons.push_back(button);
        });
        // The four chooser buttons and the two slider buttons are on view on every frame. Without
        // this minimum, a walk that found nothing would pass all the checks below.
        EXPECT_GE(buttons.size(), 6u);
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const Rect a = buttons[i]->stageHitArea();
            SCOPED_TRACE(buttons[i]->pathName());
            EXPECT_GE(a.width, 44);
            EXPECT_GE(a.height, 44);
            EXPECT_GE(a.x, 0);
            EXPECT_GE(a.y, 0);
            EXPECT_LE(a.x + a.width, stageWidth);
            EXPECT_LE(a.y + a.height, stageHeight);
            for (std::size_t j = i + 1; j < buttons.size(); ++j) {
                const Rect b = buttons[j]->stageHitArea();
                // The comparisons are strict, so buttons that only share an edge do not overlap:
                // with a at x 0 and width 44 and b at x 44, b.x < a.x + a.width is false.
                const bool overlap = a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height
                    && b.y < a.y + a.height;
                EXPECT_FALSE(overlap) << "overlaps " << buttons[j]->pathName();
            }
        }
    }
}

// The tables the map is built from keep their own promises.
TEST(MapTables, EveryPanelHasOneButtonAndPointsStandOnTheRoad)
{
    const std::pair<const char*, std::size_t> pointCounts[] = {
        {"Symbol5copy7b_265", 2}, {"Symbol5copy11b_291", 5}, {"Symbol5copy10_274", 7}, {"Symbol5b_248", 6}};
    // Stops the test on a mismatch, because the loop uses the same index into pointCounts, which
    // has four entries.
    ASSERT_EQ(mapCategories().size(), 4u);
    // Declared outside the loop so that a caption class may not repeat even across categories,
    // while the panel sets inside start empty for each one.
    std::set<std::string_view> captionClasses;
    int highestPillar = 0;
    for (std::size_t i = 0; i < mapCategories().size(); ++i) {
        const SelectorTable& table = *mapCategories()[i].selector;
        SCOPED_TRACE(std::string(table.className));
        EXPECT_EQ(table.className, pointCounts[i].first);
        EXPECT_EQ(table.points.size(), pointCounts[i].second);
        // With equal sizes, every button naming a listed panel and no panel named twice, each
        // panel must have exactly one button.
        ASSERT_EQ(table.buttons.size(), table.panels.size());
        std::set<std::string_view> named;
        for (const PointButton& entry : table.buttons) {
            EXPECT_NE(std::find(table.panels.begin(), table.panels.end(), entry.panel), table.panels.end());
            EXPECT_TRUE(named.insert(entry.panel).second) << entry.panel << " named by two buttons";
        }
        std::set<std::string_view> presenting;
        for (const MapPoint& point : table.points) {
            EXPECT_TRUE(captionClasses.insert(point.captionClass).second);
            EXPECT_TRUE(presenting.insert(point.panel).second) << point.panel << " presents two points";
            // Compares addresses, so pointOf has to return the table's own entry and not an equal
            // one from elsewhere.
            EXPECT_EQ(table.pointOf(point.panel), &point);
            EXPECT_GE(point.pillar, 1);
            EXPECT_LE(point.pillar, 1452);
            highestPillar = std::max(highestPillar, point.pillar);
        }
    }
    // The sum of the counts above, 2 + 5 + 7 + 6.
    EXPECT_EQ(captionClasses.size(), 20u);
    // An exact maximum, tighter than the range check in the loop: adding a point beyond it, or
    // moving the furthest one, means changing this number too.
    EXPECT_EQ(highestPillar, 1292);
}

}  // namespace
}  // namespace amud
