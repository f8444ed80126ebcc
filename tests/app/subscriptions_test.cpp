// SPDX-License-Identifier: MIT
// Subscriptions: idempotent keys, weak owners and subscribing during an emit.
#include "app/subscriptions.hpp"

#include <gtest/gtest.h>

namespace amud {
namespace {

// Pins down when a handler is kept, refused, dropped or held over, by counters that the handlers
// raise.
TEST(Subscriptions, SubscribingAKeyTwiceKeepsOneHandler)
{
    Subscriptions<int> swipes;
    int calls = 0;
    EXPECT_TRUE(swipes.subscribe("swipeHandler", [&](int) { ++calls; }));
    // Adds 100 instead of 1, so the total would show if this handler had replaced or joined the
    // first.
    EXPECT_FALSE(swipes.subscribe("swipeHandler", [&](int) { calls += 100; }));
    swipes.emit(1);
    EXPECT_EQ(calls, 1);
}

TEST(Subscriptions, AWeakSubscriptionLapsesWithItsOwner)
{
    Subscriptions<int> keys;
    int calls = 0;
    auto owner = std::make_shared<int>(0);
    keys.subscribeWeak("CheckKeypress", owner, [&](int) { ++calls; });
    keys.emit(0);
    owner.reset();
    keys.emit(0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(keys.size(), 0u);
    EXPECT_TRUE(keys.subscribe("CheckKeypress", [](int) {})) << "the lapsed key is free again";
}

TEST(Subscriptions, AHandlerSubscribedDuringAnEmitWaitsForTheNext)
{
    Subscriptions<> source;
    int later = 0;
    // The second emit runs this handler again, but the key "second" is taken by then, so later
    // still ends at 1.
    source.subscribe("first", [&] { source.subscribe("second", [&] { ++later; }); });
    source.emit();
    EXPECT_EQ(later, 0);
    source.emit();
    EXPECT_EQ(later, 1);
}

}  // namespace
}  // namespace amud
