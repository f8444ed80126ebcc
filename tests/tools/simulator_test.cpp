// SPDX-License-Identifier: MIT
// amud-sim's driver: malformed lines and failed shots.
#include "tools/sim/simulator.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace amud {
namespace {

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
        {"tick\ntick\n  TICK\n", 3, "unknown event 'TICK'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        std::istringstream script(c.script);
        std::ostringstream out, err;
        Simulator sim(out, err, nullptr);
        EXPECT_EQ(sim.run(script, "s.sim"), 2);
        EXPECT_NE(err.str().find("s.sim: line " + std::to_string(c.lineNumber) + ":"), std::string::npos) << err.str();
        EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
    }
}

TEST(Simulator, EventsBeforeABadLineHaveTakenEffect)
{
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
    Simulator sim(out, err, [](const Stage&, const std::string&, double) { return std::string("no such folder"); });
    EXPECT_EQ(sim.run(script), 2);
    EXPECT_NE(err.str().find("no such folder"), std::string::npos);
}

}  // namespace
}  // namespace amud
