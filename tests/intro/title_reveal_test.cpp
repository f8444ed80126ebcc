// SPDX-License-Identifier: MIT
// The title reveal, frame by frame.
#include "intro/title_reveal.hpp"
#include "tests/app/test_tree.hpp"

#include "app/text_node.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace amud {
namespace {

using testing::TestRoot;

TEST(TitleReveal, TitleShowsWithoutABreakFromFrame44AndTheClipHoldsOn50)
{
    TestRoot root;
    std::shared_ptr<TitleReveal> reveal;
    // The factory keeps a second shared pointer to the clip it makes, which lets the test look
    // inside it. The pointer stays empty until showFrame(1) places the clip, hence the assertion
    // after it.
    root.addPlacement({1, 1, {0, 0}, [&reveal] {
                           reveal = std::make_shared<TitleReveal>(text::TextLibrary::app());
                           return reveal;
                       }});
    root.showFrame(1);
    ASSERT_TRUE(reveal);
    // Runs five steps past the end; the expected frame is clamped, so steps 51 to 55 must all
    // still read 50.
    for (int frame = 1; frame <= TitleReveal::lastFrame + 5; ++frame) {
        const int shown = std::min(frame, TitleReveal::lastFrame);
        SCOPED_TRACE(frame);
        ASSERT_EQ(reveal->currentFrame(), shown);
        bool first = false;
        bool second = false;
        for (const auto& child : reveal->children()) {
            if (const TextNode* block = child->asText()) {
                first = first || block->blockName() == TitleReveal::firstBlock;
                second = second || block->blockName() == TitleReveal::lastBlock;
                EXPECT_TRUE(block->pathName().empty()) << "title blocks are anonymous";
            }
        }
        // The first block covers 44 to 49 and the last takes over on 50, so no frame lacks the
        // title and none has both.
        EXPECT_EQ(first, shown >= 44 && shown <= 49);
        EXPECT_EQ(second, shown == 50);
        EXPECT_NE(reveal->child("mask_mc"), nullptr);
        EXPECT_EQ(reveal->isPlaying(), shown < TitleReveal::lastFrame);
        // Advancing comes last, so the first pass sees the clip on frame 1 as placed.
        advanceClips(root);
    }
}

}  // namespace
}  // namespace amud
