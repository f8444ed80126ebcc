// SPDX-License-Identifier: MIT
// The frame clock's schedule, moved by hand.
#include "platform/frame_clock.hpp"

#include <gtest/gtest.h>

namespace amud {
namespace {

TEST(FrameClock, TicksTwentyFourTimesASecondWithoutDrift)
{
    FrameClock clock;
    clock.start(1'000'000);
    // A tick lasts 1,000,000 / 24 = 41,666.67 microseconds, so the first falls due at 41,667 after
    // the start and not one earlier.
    EXPECT_EQ(clock.takeDueTicks(1'041'666), 0);
    EXPECT_EQ(clock.takeDueTicks(1'041'667), 1);
    int total = 1;
    // The step does not divide the tick length, so polls land at shifting points within a tick and
    // any rounding loss would add up.
    for (std::int64_t t = 1'041'667; t <= 61'000'000; t += 7'919)
        total += clock.takeDueTicks(t);
    // The steps may stop short of the full minute, so a last poll lands on it exactly.
    total += clock.takeDueTicks(61'000'000);
    EXPECT_EQ(total, 24 * 60) << "a minute holds exactly 1440 ticks";
}

TEST(FrameClock, SaysHowLongToSleep)
{
    FrameClock clock;
    EXPECT_EQ(clock.millisUntilNextTick(0), -1) << "stopped: wait for input alone";
    clock.start(0);
    // Rounded up from 41.67 ms, since waking at 41 would be too early.
    EXPECT_EQ(clock.millisUntilNextTick(0), 42);
    EXPECT_EQ(clock.millisUntilNextTick(41'000), 1);
    EXPECT_EQ(clock.millisUntilNextTick(50'000), 0);
}

TEST(FrameClock, CatchesUpAtMostTwoSecondsAfterAStall)
{
    FrameClock clock;
    clock.start(0);
    // A minute's stall owes 1440 ticks; those above the cap are dropped, not paid out by the next
    // call, yet the following tick still falls on the old schedule.
    EXPECT_EQ(clock.takeDueTicks(60'000'000), FrameClock::maxCatchUp);
    EXPECT_EQ(clock.takeDueTicks(60'000'000), 0);
    EXPECT_EQ(clock.takeDueTicks(60'041'667), 1);
}

}  // namespace
}  // namespace amud
