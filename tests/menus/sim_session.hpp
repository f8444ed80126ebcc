// SPDX-License-Identifier: MIT
// A small fixture for the screen pieces' tests: the whole app under amud-sim's
// driver, where each call runs one script line and returns exactly the output
// that line made, so a test can tell which event caused which effect.
#pragma once

#include "app/button.hpp"
#include "app/stage.hpp"
#include "app/tree_walk.hpp"
#include "tools/sim/simulator.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace amud::testing {

class SimSession {
public:
    SimSession() : sim_(out_, err_, nullptr) { out_.str(""); }

    // Runs one line and returns what it printed.
    std::string operator()(std::string_view line)
    {
        out_.str("");
        if (const auto error = sim_.runLine(line))
            ADD_FAILURE() << "bad line '" << line << "': " << *error;
        return out_.str();
    }

    // Runs several lines; returns what they printed together.
    std::string run(std::initializer_list<std::string_view> lines)
    {
        std::string all;
        for (const auto line : lines)
            all += (*this)(line);
        return all;
    }

    // Shows a label directly, as a test's set-up; returns what it printed.
    std::string show(std::string_view label)
    {
        out_.str("");
        pages().showLabel(label);
        return out_.str();
    }

    // A press and release at a stage point, as a real touch there makes; returns what
    // they printed.
    std::string touch(Point at)
    {
        out_.str("");
        sim_.stage().pointerDown(at);
        sim_.stage().pointerUp(at);
        return out_.str();
    }

    PageSequence& pages() { return sim_.stage().pages(); }
    Stage& stage() { return sim_.stage(); }
    bool hasQuit() const { return sim_.hasQuit(); }

private:
    std::ostringstream out_;
    std::ostringstream err_;
    Simulator sim_;
};

// Every shown button under the node, in drawing order.
inline std::vector<const Button*> shownButtons(const DisplayObject& node)
{
    std::vector<const Button*> out;
    forEachShown(node, [&out](const DisplayObject& shown) {
        if (const Button* button = shown.asButton())
            out.push_back(button);
    });
    return out;
}

inline bool overlaps(const Rect& a, const Rect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace amud::testing
