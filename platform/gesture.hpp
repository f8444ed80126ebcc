// SPDX-License-Identifier: MIT
// Gesture recognition for one pointer (mouse or finger), in stage units.
// A press goes to the core at once, so a button shows its down state; once
// the pointer has travelled far enough the press becomes a drag, is cancelled
// (a drag that is a swipe is never also a tap) and, on release, is reported
// as a swipe with its horizontal direction.
//
// | pointer                         | tells the core                              |
// |---------------------------------|---------------------------------------------|
// | down                            | press                                       |
// | moves, still near the press     | move (a button may slide off and on)        |
// | moves past the drag distance    | cancel, once; no more moves                 |
// | up after a drag, mostly sideways| swipe +1 (towards the right) or -1 (left)   |
// | up after a drag, mostly upright | swipe 0                                     |
// | up with no drag                 | release (a tap when on the pressed button)  |
//
// Outside gesture mode no drag is recognised: moves and the release go on as
// plain pointer events.
#pragma once

#include "app/geometry.hpp"

#include <functional>
#include <optional>

namespace amud {

struct GestureOutput {
    std::function<void(Point)> press;
    std::function<void(Point)> move;
    std::function<void(Point)> release;
    std::function<void()> cancel;
    std::function<void(int direction)> swipe;
};

class GestureRecognizer {
public:
    // How far (stage units) the pointer must travel to become a drag.
    static constexpr double dragDistance = 40;

    explicit GestureRecognizer(GestureOutput output) : out_(std::move(output)) {}

    void down(Point p, bool gestureMode);
    void move(Point p);
    void up(Point p);
    bool isDragging() const { return dragging_; }

private:
    GestureOutput out_;
    std::optional<Point> start_;
    bool gestureMode_ = false;
    bool dragging_ = false;
};

}  // namespace amud
