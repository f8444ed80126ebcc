// SPDX-License-Identifier: MIT
// amud-sim's driver: malformed lines, failed shots, and where a tap would touch.
#include "tools/sim/simulator.hpp"
#include "tests/menus/sim_session.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace amud {
namespace {

// One script that must be refused: the line number its error has to carry and a fragment of the
// message. A fragment is enough, so the rest of the wording can change without breaking the test.
struct BadLine {
    const char* script;
    int lineNumber;
    const char* says;
};

TEST(Simulator, AMalformedLineStopsTheRunWithItsLineNumber)
{
    const BadLine cases[] = {
        {"tick\nfrobnicate\n", 2, "unknown event 'frobnicate'"},
        {"# comment\n\ntick x\n", 3, "tick count"},
        {"tick -1\n", 1, "tick count"},
        {"tap\n", 1, "tap NAME"},
        {"tap a b\n", 1, "tap NAME"},
        {"swipe 2\n", 1, "swipe direction"},
        {"swipe\n", 1, "swipe D"},
        {"key home\n", 1, "key must be"},
        {"release now\n", 1, "release"},
        {"state all\n", 1, "state"},
        {"shot\n", 1, "shot FILE.png"},
        {"shot a.png 0\n", 1, "shot scale"},
        {"where\n", 1, "where NAME"},
        {"where q1 q2\n", 1, "where NAME"},
        {"tick\ntick\n  TICK\n", 3, "unknown event 'TICK'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        std::istringstream script(c.script);
        std::ostringstream out, err;
        // There is no function to take shots here, so the shot lines of the table have to fail on
        // their arguments alone.
        Simulator sim(out, err, nullptr);
        EXPECT_EQ(sim.run(script, "s.sim"), 2);
        EXPECT_NE(err.str().find("s.sim: line " + std::to_string(c.lineNumber) + ":"), std::string::npos) << err.str();
        EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
    }
}

TEST(Simulator, EventsBeforeABadLineHaveTakenEffect)
{
    // The first swipe also shows that a comment may follow an event on its line. The second stands
    // after the bad line and must leave no trace in the output.
    std::istringstream script("swipe -1   # to page 2\n\n# nothing\nbad line\nswipe -1\n");
    std::ostringstream out, err;
    Simulator sim(out, err, nullptr);
    EXPECT_EQ(sim.run(script), 2);
    EXPECT_EQ(out.str(), "enter 1\nenter 2\n");
}

TEST(Simulator, AFailedShotIsReportedAsAnError)
{
    std::istringstream script("shot /nonexistent-dir/x.png\n");
    std::ostringstream out, err;
    // The text the function returns is the error; it has to reach err, and the run ends with 2
    // just as for a malformed line.
    Simulator sim(out, err, [](const Stage&, const std::string&, double) { return std::string("no such folder"); });
    EXPECT_EQ(sim.run(script), 2);
    EXPECT_NE(err.str().find("no such folder"), std::string::npos);
}

// where answers with the spot that tap touches: a press and release at the printed
// point does exactly what tap NAME does, on buttons of the page and inside clips. It
// misses where tap misses, and it changes nothing itself.
TEST(Simulator, WhereNamesTheSpotThatTapTouches)
{
    struct Case { const char* name; std::vector<std::string> setUp; const char* button; bool shown; };
    const Case cases[] = {
        {"a main menu entry", {"key back", "tick 16"}, "button_106", true},
        {"a play button of a track row", {"key back", "tick 16", "tap button_106"}, "q3", true},
        {"a part tab inside its bar, by its path", {"key back", "tick 16", "tap button_106"}, "Symbol10_39/bs4", true},
        {"a map panel's point button not on view", {"key back", "tick 16", "tap button_108", "tick 40"}, "button_4", false},
        {"a name no button has", {"key back"}, "no_such_button", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two sessions get the same set-up, so both stand in the same state when one is asked
        // where and the other taps. In a single session the tap could change what the later press
        // meets.
        testing::SimSession byWhere, byTap;
        for (const auto& line : c.setUp) {
            byWhere(line);
            byTap(line);
        }
        const std::string before = byWhere("state");
        const std::string answer = byWhere(std::string("where ") + c.button);
        EXPECT_EQ(byWhere("state"), before) << "where presses nothing";
        if (!c.shown) {
            EXPECT_EQ(answer, std::string("miss ") + c.button + "\n");
            EXPECT_EQ(byTap(std::string("tap ") + c.button), answer);
            continue;
        }
        // The answer has the form "at NAME x y". The assertion stops the test when it does not
        // parse, as the point is needed below.
        std::istringstream fields(answer);
        std::string at, name;
        Point point;
        ASSERT_TRUE(fields >> at >> name >> point.x >> point.y) << answer;
        EXPECT_EQ(at, "at");
        EXPECT_EQ(name, c.button);

        const auto buttons = shownButtonsNamed(byWhere.pages(), c.button);
        // This must hold before front() is used, and it also rules out a second shown button of
        // that name, which would leave the expected spot ambiguous.
        ASSERT_EQ(buttons.size(), 1u);
        EXPECT_NEAR(point.x, buttons.front()->stageHitArea().centre().x, 1e-3);
        EXPECT_NEAR(point.y, buttons.front()->stageHitArea().centre().y, 1e-3);

        const std::string tapped = byTap(std::string("tap ") + c.button);
        // Without this, two sessions that both did nothing would compare equal below.
        EXPECT_FALSE(tapped.empty());
        const std::string pressed = byWhere.touch(point);
        EXPECT_EQ(pressed, tapped) << "at " << point.x << " " << point.y;
    }
}

}  // namespace
}  // namespace amud
