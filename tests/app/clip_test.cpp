// SPDX-License-Identifier: MIT
// Clips: frame actions, ticks, jumps, holds and clips taken down mid-tick.
#include "app/clip.hpp"
#include "tests/app/test_tree.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace amud {
namespace {

using testing::TestClip;
using testing::TestRoot;

TEST(Clip, EachFrameEnteredRunsItsActionOnce)
{
    TestRoot root;
    std::vector<int> entered;
    std::map<int, std::function<void(TestClip&)>> actions;
    for (int f = 1; f <= 5; ++f)
        actions[f] = [&entered, f](TestClip&) { entered.push_back(f); };
    // A second owner beside the tree, filled by the placement's factory when frame 1 is shown, so
    // the test can question the clip directly.
    std::shared_ptr<TestClip> clip;
    root.addPlacement({1, 1, {}, [&] { return clip = std::make_shared<TestClip>("c", 5, actions); }});
    root.showFrame(1);
    EXPECT_EQ(entered, std::vector<int>({1})) << "frame 1's action runs on creation";
    // Four ticks reach frame 5; the other six show that standing on the last frame neither repeats
    // its action nor wraps to frame 1.
    for (int tick = 0; tick < 10; ++tick)
        advanceClips(root);
    EXPECT_EQ(entered, std::vector<int>({1, 2, 3, 4, 5}));
    EXPECT_EQ(clip->currentFrame(), 5);
    EXPECT_FALSE(clip->isPlaying()) << "a clip stops on its last frame";
}

TEST(Clip, FrameNShowsNMinusOneTicksAfterCreation)
{
    TestRoot root;
    int actedAtTick = -1;
    // Declared outside the loop because the action reads it by reference to note the tick in which
    // it ran.
    int tick = 0;
    root.addPlacement({1, 1, {}, [&] {
                           return std::make_shared<TestClip>(
                               "stage", 72, std::map<int, std::function<void(TestClip&)>> {{72, [&](TestClip&) {
                                                                                                 actedAtTick = tick;
                                                                                             }}});
                       }});
    root.showFrame(1);
    // Creation already shows frame 1, so tick 1 enters frame 2 and tick 71 enters frame 72. The
    // ticks after that would overwrite the noted number if the action ran again.
    for (tick = 1; tick <= 80; ++tick)
        advanceClips(root);
    EXPECT_EQ(actedAtTick, 71);
}

TEST(Clip, HoldInsideAnActionKeepsTheFrame)
{
    TestRoot root;
    std::shared_ptr<TestClip> clip;
    root.addPlacement({1, 1, {}, [&] {
                           return clip = std::make_shared<TestClip>(
                                      "menu", 20, std::map<int, std::function<void(TestClip&)>> {{17, [](TestClip& c) {
                                                                                                     c.hold();
                                                                                                 }}});
                       }});
    root.showFrame(1);
    // Nineteen ticks would carry the clip to its last frame, 20, so stopping at 17 can only come
    // from the hold.
    for (int i = 0; i < 40; ++i)
        advanceClips(root);
    EXPECT_EQ(clip->currentFrame(), 17);
    EXPECT_FALSE(clip->isPlaying());
}

TEST(Clip, JumpSkipsTheActionsBetweenAndAJumpToTheCurrentFrameDoesNothing)
{
    TestRoot root;
    std::vector<int> entered;
    std::map<int, std::function<void(TestClip&)>> actions;
    for (int f = 1; f <= 13; ++f)
        actions[f] = [&entered, f](TestClip&) { entered.push_back(f); };
    // Replaces the plain action for frame 7, which lies between frame 1 and the label at 8. A jump
    // that ran the frames on its way would leave a 7 in the list and meet this hold.
    actions[7] = [&entered](TestClip& c) {
        entered.push_back(7);
        c.hold();
    };
    std::shared_ptr<TestClip> clip;
    root.addPlacement({1, 1, {}, [&] {
                           auto c = std::make_shared<TestClip>("slider", 13, actions);
                           c->addLabel("paeen", 2);
                           c->addLabel("bala", 8);
                           return clip = c;
                       }});
    root.showFrame(1);
    // Stopped first, so that isPlaying() below shows that playFromOwnLabel sets the clip going
    // again.
    clip->hold();
    clip->playFromOwnLabel("bala");
    EXPECT_EQ(entered, std::vector<int>({1, 8}));
    EXPECT_TRUE(clip->isPlaying());
    clip->playFromOwnLabel("bala");  // already on frame 8
    EXPECT_EQ(entered, std::vector<int>({1, 8}));
    // A jump backwards runs the action of the frame it lands on too, and showOwnLabel leaves the
    // clip stopped there.
    clip->showOwnLabel("paeen");
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(clip->currentFrame(), 2);
    // An unknown label leaves the frame alone and runs no action, so the list ends with the 2 from
    // the jump before.
    clip->showOwnLabel("no-such-label");
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(entered, std::vector<int>({1, 8, 2}));
}

TEST(Clip, ATakenDownClipNeverActsAgain)
{
    // The first clip's action moves the root on, which takes down the second
    // clip in the same tick: the second must not advance or act.
    TestRoot root;
    bool secondActed = false;
    // This clip has to be placed before the second, so that the tick reaches it first and its
    // action runs while the second is still waiting for its turn.
    root.addPlacement({1, 1, {}, [&] {
                           return std::make_shared<TestClip>(
                               "first", 3, std::map<int, std::function<void(TestClip&)>> {{2, [&](TestClip&) {
                                                                                              // Both placements cover frame 1 only, so showing
                                                                                              // frame 2 takes down both clips, this one in the
                                                                                              // middle of its own action.
                                                                                              root.showFrame(2);
                                                                                          }}});
                       }});
    // Held here so that the clip can still be asked whether it is alive after the tree has dropped
    // it.
    std::shared_ptr<TestClip> second;
    root.addPlacement({1, 1, {}, [&] {
                           return second = std::make_shared<TestClip>(
                                      "second", 3, std::map<int, std::function<void(TestClip&)>> {{2, [&](TestClip&) {
                                                                                                      secondActed = true;
                                                                                                  }}});
                       }});
    root.showFrame(1);
    // This tick would have brought the second clip to frame 2, where its action stands; only being
    // taken down stops it.
    advanceClips(root);
    EXPECT_FALSE(second->isAlive());
    EXPECT_FALSE(secondActed);
    advanceClips(root);
    EXPECT_FALSE(secondActed);
    EXPECT_TRUE(root.children().empty());
}

TEST(Clip, AChildPlacedDuringATickWaitsForTheNextTick)
{
    TestRoot root;
    std::shared_ptr<TestClip> parent;
    std::shared_ptr<TestClip> child;
    root.addPlacement({1, 1, {}, [&] {
                           parent = std::make_shared<TestClip>("parent", 5);
                           // The child belongs to the parent's frames 2 to 5, so it does not exist
                           // while the parent is on frame 1.
                           parent->addPlacement({2, 5, {}, [&] { return child = std::make_shared<TestClip>("child", 9); }});
                           return parent;
                       }});
    root.showFrame(1);
    EXPECT_EQ(child, nullptr);
    // The parent enters frame 2 and the child is made at frame 1. Had the child been advanced in
    // the same tick, it would already stand on frame 2.
    advanceClips(root);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->currentFrame(), 1);
    // From here both advance together, the child staying one frame behind its number of ticks in
    // the parent: 3 against 2.
    advanceClips(root);
    EXPECT_EQ(parent->currentFrame(), 3);
    EXPECT_EQ(child->currentFrame(), 2);
}

TEST(Clip, APlacementSpanningFramesKeepsItsInstance)
{
    TestRoot root;
    int made = 0;
    // The span is in the root's frames, 2 to 4, while the clip made for it counts its own 30
    // frames.
    root.addPlacement({2, 4, {}, [&] {
                           ++made;
                           return std::make_shared<TestClip>("home", 30);
                       }});
    root.showFrame(1);
    EXPECT_EQ(made, 0);
    root.showFrame(2);
    const DisplayObject* first = root.child("home");
    ASSERT_NE(first, nullptr);
    // Ten ticks from frame 1 bring the clip to 11. Showing the root's frame 4 afterwards is still
    // within the span and must not restart it.
    for (int i = 0; i < 10; ++i)
        advanceClips(root);
    root.showFrame(4);
    EXPECT_EQ(root.child("home"), first);
    EXPECT_EQ(first->asClip()->currentFrame(), 11) << "goes on undisturbed";
    // Frame 5 is just past the span, so the clip is taken down, and first must not be used from
    // here on.
    root.showFrame(5);
    EXPECT_EQ(root.child("home"), nullptr);
    // Coming back into the span, even in its middle, calls the factory a second time; the new clip
    // starts at its own frame 1, not at a frame matching the root's.
    root.showFrame(3);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(root.childAs<Clip>("home")->currentFrame(), 1) << "made afresh at frame 1";
}

}  // namespace
}  // namespace amud
