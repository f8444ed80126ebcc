// SPDX-License-Identifier: MIT
// Runs the amud-sim scenario scripts of tests/scenarios/. A script is amud-sim
// input with its expected output written under each event:
//
//   swipe -1            an event, as amud-sim reads it
//   > enter 2           the exact output lines this event must print, in order
//                       (no '>' lines: the event must print nothing)
//   >has show q1 up     a line the event's output must contain (then the
//   >lacks show q2 up   output is not compared exactly); or must not contain
//   >any                the event's output is not checked
//
// A `state` event is always checked by containment: its '>' lines must each
// appear. The start-up output ("enter 1") is checked by '>' lines before the
// first event.
#include "tools/sim/simulator.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace amud {
namespace {

namespace fs = std::filesystem;

struct Expectation {
    std::vector<std::string> exact;
    std::vector<std::string> has;
    std::vector<std::string> lacks;
    bool any = false;
};

struct Step {
    int lineNumber = 0;
    std::string event;
    Expectation expect;
};

std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        lines.push_back(l);
    return lines;
}

std::vector<Step> parseScenario(const fs::path& path)
{
    std::ifstream in(path);
    std::vector<Step> steps(1);  // step 0: the start-up
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.starts_with(">has "))
            steps.back().expect.has.push_back(line.substr(5));
        else if (line.starts_with(">lacks "))
            steps.back().expect.lacks.push_back(line.substr(7));
        else if (line == ">any")
            steps.back().expect.any = true;
        else if (line.starts_with("> "))
            steps.back().expect.exact.push_back(line.substr(2));
        else if (line == ">")
            steps.back().expect.exact.push_back("");
        else if (line.starts_with(">"))
            ADD_FAILURE() << path << ":" << number << ": unknown expectation '" << line << "'";
        else if (line.find_first_not_of(" \t") == std::string::npos || line.find_first_not_of(" \t") == line.find('#'))
            continue;  // blank or comment: no event, no output
        else
            steps.push_back({number, line, {}});
    }
    return steps;
}

void check(const fs::path& path, const Step& step, const std::string& output)
{
    const auto lines = splitLines(output);
    const auto where = path.filename().string() + ":" + std::to_string(step.lineNumber) + " (" + step.event + ")";
    const Expectation& e = step.expect;
    std::istringstream words(step.event.substr(0, step.event.find('#')));
    std::string verb;
    words >> verb;
    const bool isState = verb == "state";
    if (e.any)
        return;
    auto contains = [&](const std::string& l) { return std::find(lines.begin(), lines.end(), l) != lines.end(); };
    for (const auto& l : e.has)
        EXPECT_TRUE(contains(l)) << where << ": output lacks '" << l << "'\n--- output:\n" << output;
    for (const auto& l : e.lacks)
        EXPECT_FALSE(contains(l)) << where << ": output has '" << l << "'\n--- output:\n" << output;
    if (isState || !e.has.empty()) {
        for (const auto& l : e.exact)
            EXPECT_TRUE(contains(l)) << where << ": output lacks '" << l << "'\n--- output:\n" << output;
    } else {
        std::string expected;
        for (const auto& l : e.exact)
            expected += l + "\n";
        EXPECT_EQ(expected, output) << where;
    }
}

class Scenario : public testing::TestWithParam<fs::path> {};

TEST_P(Scenario, PrintsWhatItExpects)
{
    const fs::path path = GetParam();
    const auto steps = parseScenario(path);
    std::ostringstream out;
    std::ostringstream err;
    Simulator sim(out, err, nullptr);
    check(path, steps[0], out.str());
    for (std::size_t i = 1; i < steps.size(); ++i) {
        out.str("");
        if (sim.hasQuit()) {
            ADD_FAILURE() << path.filename() << ":" << steps[i].lineNumber << ": the app has quit already";
            return;
        }
        const auto error = sim.runLine(steps[i].event);
        ASSERT_FALSE(error) << path.filename() << ":" << steps[i].lineNumber << ": " << *error;
        check(path, steps[i], out.str());
    }
}

std::vector<fs::path> scenarioFiles()
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(AMUD_SCENARIO_DIR)) {
        if (entry.path().extension() == ".sim")
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

INSTANTIATE_TEST_SUITE_P(Scripts, Scenario, testing::ValuesIn(scenarioFiles()),
                         [](const testing::TestParamInfo<fs::path>& info) {
                             std::string name = info.param.stem().string();
                             std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

}  // namespace
}  // namespace amud
