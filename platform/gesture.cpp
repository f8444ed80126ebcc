// SPDX-License-Identifier: MIT
// One pointer at a time: a press becomes a drag once it has travelled the drag
// distance, and a drag ends as a swipe.
#include "platform/gesture.hpp"

#include <cmath>

namespace amud {

void GestureRecognizer::down(Point p, bool gestureMode)
{
    start_ = p;
    gestureMode_ = gestureMode;
    dragging_ = false;
    out_.press(p);
}

void GestureRecognizer::move(Point p)
{
    if (!start_) {
        out_.move(p);  // hover
        return;
    }
    if (dragging_)
        return;
    const Point d = p - *start_;
    if (gestureMode_ && std::hypot(d.x, d.y) >= dragDistance) {
        dragging_ = true;
        out_.cancel();
        return;
    }
    out_.move(p);
}

void GestureRecognizer::up(Point p)
{
    if (!start_)
        return;
    const Point d = p - *start_;
    start_.reset();
    if (!dragging_) {
        out_.release(p);
        return;
    }
    dragging_ = false;
    if (std::abs(d.x) >= dragDistance && std::abs(d.x) >= std::abs(d.y))
        out_.swipe(d.x > 0 ? 1 : -1);
    else
        out_.swipe(0);
}

}  // namespace amud
