// SPDX-License-Identifier: MIT
// A layer's pose on a frame: each property moves between the keys that name
// it with the later key's easing, holds before the first and after the last,
// and stays at rest where no key names it.
#include "render/motion.hpp"

#include <gtest/gtest.h>

namespace amud::art {
namespace {

Motion motionOf(const std::string& text)
{
    auto parsed = Motion::parse(text, "test.motion");
    EXPECT_TRUE(parsed.errors.empty()) << describe(parsed.errors);
    return *parsed;
}

TEST(Motion, EachEaseMovesAsItsCurveSays)
{
    struct Case {
        const char* ease;
        int frame;
        double x;
    };
    // From x=0 at frame 1 to x=100 at frame 11; frame 6 is halfway, frame 3 a fifth.
    const Case cases[] = {
        {"linear", 6, 50},   {"linear", 3, 20},   {"in", 6, 12.5},    {"in", 3, 0.8},
        {"out", 6, 87.5},    {"out", 3, 48.8},    {"in-out", 6, 50},  {"in-out", 3, 3.2},
        {"in-out", 9, 96.8}, {"step", 10, 0},     {"step", 11, 100},  {"linear", 11, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ease) + " @" + std::to_string(c.frame));
        const Motion motion = motionOf(std::string("layer a\nkey 1 x=0\nkey 11 x=100 ease=") + c.ease + "\n");
        EXPECT_NEAR(motion.layer("a")->poseAt(c.frame).x, c.x, 1e-9);
    }
}

TEST(Motion, PropertiesHaveTimelinesOfTheirOwn)
{
    const Motion motion = motionOf(
        "layer panel anchor=220,235   # the panel's centre\n"
        "  key 5  y=60 opacity=0\n"
        "  key 9  scale=0.5\n"
        "  key 15 y=0 opacity=1 ease=linear\n"
        "  key 20 clip=0,0,400,100\n"
        "  key 30 clip=0,0,400,500\n");
    const MotionLayer& panel = *motion.layer("panel");
    EXPECT_EQ(panel.anchor.x, 220);
    EXPECT_EQ(panel.anchor.y, 235);
    // Before its first key a property keeps that key's value.
    EXPECT_EQ(panel.poseAt(1).y, 60);
    EXPECT_EQ(panel.poseAt(1).opacity, 0);
    // The key at 9 does not name y, so y runs straight from 5 to 15.
    EXPECT_NEAR(panel.poseAt(10).y, 30, 1e-9);
    EXPECT_NEAR(panel.poseAt(10).opacity, 0.5, 1e-9);
    EXPECT_EQ(panel.poseAt(12).scale, 0.5) << "after its last key";
    EXPECT_EQ(panel.poseAt(40).y, 0);
    ASSERT_TRUE(panel.poseAt(1).clip) << "a clip, too, holds its first key's rectangle before it";
    EXPECT_EQ(panel.poseAt(1).clip->height, 100);
    ASSERT_TRUE(panel.poseAt(25).clip);
    EXPECT_NEAR(panel.poseAt(25).clip->height, 300, 1e-9);
    EXPECT_EQ(motion.lastFrame(), 30);
}

TEST(Motion, AGroupWithoutKeysStandsAtRest)
{
    const Motion motion = motionOf("layer a\n");
    EXPECT_TRUE(motion.layer("a")->poseAt(7).isAtRest());
    EXPECT_EQ(motion.layer("b"), nullptr);
}

}  // namespace
}  // namespace amud::art
