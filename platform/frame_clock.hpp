// SPDX-License-Identifier: MIT
// The frame clock's schedule: 24 ticks a second with a fixed step, running
// only while something animates. It is told the time (in microseconds of a
// steady clock) and says how many ticks are due and how long to sleep until
// the next one; it reads no clock itself, so tests move time by hand.
#pragma once

#include <cstdint>
#include <optional>

namespace amud {

class FrameClock {
public:
    // Tick N after start is due N × 1/24 s after it, exactly: no rounding drifts.
    // After a stall (a suspended phone) at most this many frames are caught up.
    static constexpr int maxCatchUp = 48;

    bool isRunning() const { return next_.has_value(); }
    // The first tick comes one step after now.
    void start(std::int64_t nowMicros);
    void stop() { next_.reset(); }
    // Ticks due at nowMicros; the schedule moves past them.
    int takeDueTicks(std::int64_t nowMicros);
    // Milliseconds to wait for the next tick (0 when one is due); -1 when stopped.
    int millisUntilNextTick(std::int64_t nowMicros) const;

private:
    std::optional<std::int64_t> next_;  // when the next tick is due, in µs
    std::int64_t ticks_ = 0;
    std::int64_t origin_ = 0;
    std::int64_t dueAt(std::int64_t tick) const { return origin_ + (tick * 1'000'000 + 23) / 24; }
};

}  // namespace amud
