// SPDX-License-Identifier: MIT
// The intro's and the menus' motion against the clips it moves: an entrance or
// a reveal has put every layer at rest by the frame on which its clip holds,
// and each of the slogan's gold rules is drawn in just before its line of the
// verse comes in, and not before the line above it.
#include "intro/intro_stages.hpp"
#include "render/art_files.hpp"
#include "render/motion.hpp"

#include <gtest/gtest.h>

#include <string>

namespace amud::art {
namespace {

Motion embeddedMotion(const std::string& fileName)
{
    const ArtFile* file = ArtFiles::embedded().find(fileName);
    EXPECT_NE(file, nullptr) << fileName;
    if (!file)
        return {};
    auto parsed = Motion::parse(file->bytes, fileName);
    EXPECT_TRUE(parsed.errors.empty()) << describe(parsed.errors);
    return *parsed;
}

TEST(IntroMenuMotion, EveryEntranceIsAtRestWhenItsClipHolds)
{
    struct Case {
        const char* motion;
        int holdFrame;   // the clip's last frame, on which it holds and wires its buttons
    };
    const Case cases[] = {
        {"Symbol15_14.motion", 17},
        {"Symbol176_49.motion", 30},
        {"Symbol176copy_95.motion", 8},
        {"mvirahjelerfani_218.mask_mc.motion", 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.motion);
        const Motion motion = embeddedMotion(c.motion);
        ASSERT_FALSE(motion.layers().empty());
        EXPECT_LE(motion.lastFrame(), c.holdFrame);
        for (const MotionLayer& layer : motion.layers()) {
            SCOPED_TRACE(layer.id);
            const LayerPose pose = layer.poseAt(c.holdFrame);
            EXPECT_DOUBLE_EQ(pose.x, 0);
            EXPECT_DOUBLE_EQ(pose.y, 0);
            EXPECT_DOUBLE_EQ(pose.scale, 1);
            EXPECT_FALSE(pose.clip.has_value());
            EXPECT_DOUBLE_EQ(pose.opacity, 1);
        }
    }
}

TEST(IntroMenuMotion, EachRuleIsDrawnInJustBeforeItsLineComesIn)
{
    const Motion motion = embeddedMotion("Symbol182_7.motion");
    int previousLine = 0;
    for (int i = 0; i < 3; ++i) {
        const std::string id = "rule" + std::to_string(i + 1);
        SCOPED_TRACE(id);
        const MotionLayer* rule = motion.layer(id);
        ASSERT_NE(rule, nullptr);
        const int lineFrame = sloganLineFrames[i];
        const double fullWidth = rule->poseAt(220).clip.value_or(Rect {}).width;
        EXPECT_GT(fullWidth, 200);
        // Unseen up to the line before it, drawn in completely by its own line's frame.
        for (int frame = 1; frame <= previousLine; ++frame)
            EXPECT_DOUBLE_EQ(rule->poseAt(frame).clip.value_or(Rect {0, 0, 1, 1}).width, 0) << "frame " << frame;
        EXPECT_GT(rule->poseAt(lineFrame - 1).clip->width, 0);
        EXPECT_DOUBLE_EQ(rule->poseAt(lineFrame).clip->width, fullWidth);
        previousLine = lineFrame;
    }
}

}  // namespace
}  // namespace amud::art
