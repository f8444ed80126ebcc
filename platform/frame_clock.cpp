// SPDX-License-Identifier: MIT
// Tick N is due exactly N / 24 s after the clock started, so no rounding
// accumulates however long the clock runs.
#include "platform/frame_clock.hpp"

namespace amud {

void FrameClock::start(std::int64_t nowMicros)
{
    origin_ = nowMicros;
    ticks_ = 1;
    next_ = dueAt(ticks_);
}

int FrameClock::takeDueTicks(std::int64_t nowMicros)
{
    if (!next_)
        return 0;
    int due = 0;
    while (dueAt(ticks_) <= nowMicros) {
        ++ticks_;
        if (++due == maxCatchUp) {
            // Too far behind: drop the rest and keep the step from now on.
            origin_ = nowMicros;
            ticks_ = 1;
            break;
        }
    }
    next_ = dueAt(ticks_);
    return due;
}

int FrameClock::millisUntilNextTick(std::int64_t nowMicros) const
{
    if (!next_)
        return -1;
    const std::int64_t wait = *next_ - nowMicros;
    return wait <= 0 ? 0 : static_cast<int>((wait + 999) / 1000);
}

}  // namespace amud
