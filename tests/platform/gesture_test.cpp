// SPDX-License-Identifier: MIT
// Gesture recognition: which pointer paths are taps and which are swipes.
#include "platform/gesture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace amud {
namespace {

// One pointer path with the complete list of callbacks it must cause, in order.
struct Drag {
    const char* name;
    // Passed along with the press; when false, even a long drag stays an ordinary press, move and
    // release.
    bool gestureMode;
    std::vector<Point> path;  // first point: down; last: up; moves between
    std::vector<std::string> expected;
};

TEST(GestureRecognizer, TellsTapsFromSwipes)
{
    // The wobble strays 10 units at most and remains a tap, while the drags move 50 or more on
    // their first step and lose the press. Direction follows the main axis: 100 to 220 across
    // gives +1, but 10 across and 200 up gives 0.
    const Drag drags[] = {
        {"a still tap", true, {{100, 100}, {100, 100}}, {"press", "release"}},
        {"a small wobble is still a tap", true, {{100, 100}, {110, 105}, {104, 102}}, {"press", "move", "release"}},
        {"a drag to the right", true, {{100, 100}, {150, 104}, {220, 110}}, {"press", "cancel", "swipe +1"}},
        {"a drag to the left", true, {{300, 100}, {250, 90}, {120, 80}}, {"press", "cancel", "swipe -1"}},
        {"a drag upwards", true, {{200, 400}, {205, 340}, {210, 200}}, {"press", "cancel", "swipe 0"}},
        {"a drag outside gesture mode", false, {{100, 100}, {220, 100}, {300, 100}}, {"press", "move", "release"}},
    };
    for (const auto& d : drags) {
        SCOPED_TRACE(d.name);
        std::vector<std::string> got;
        GestureRecognizer recognizer({
            .press = [&](Point) { got.push_back("press"); },
            .move = [&](Point) { got.push_back("move"); },
            .release = [&](Point) { got.push_back("release"); },
            .cancel = [&] { got.push_back("cancel"); },
            .swipe = [&](int dir) { got.push_back(dir > 0 ? "swipe +1" : dir < 0 ? "swipe -1" : "swipe 0"); },
        });
        recognizer.down(d.path.front(), d.gestureMode);
        // Sends only the points between first and last, so a two-point path makes no move. Writing
        // i + 1 avoids subtracting from an unsigned size.
        for (std::size_t i = 1; i + 1 < d.path.size(); ++i)
            recognizer.move(d.path[i]);
        recognizer.up(d.path.back());
        // Compares the whole sequence, so a stray release after a cancel fails as surely as a
        // missing swipe.
        EXPECT_EQ(got, d.expected);
    }
}

}  // namespace
}  // namespace amud
