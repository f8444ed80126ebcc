// SPDX-License-Identifier: MIT
// Buttons: hit testing, idempotent wiring and what counts as a tap.
#include "app/button.hpp"
#include "app/stage.hpp"
#include "tests/app/test_tree.hpp"

#include <gtest/gtest.h>

namespace amud {
namespace {

using testing::TestRoot;

// Two overlapping buttons on a root: "low" beneath "high", which covers its
// right half.
struct Buttons {
    TestRoot root;
    int lowTaps = 0;
    int highTaps = 0;
    // Plain pointers to buttons that the root's tree holds; they are good only while frame 1 is
    // shown.
    Button* low = nullptr;
    Button* high = nullptr;

    Buttons()
    {
        // On the stage low covers x 100 to 200 and high x 150 to 250, both y 100 to 150. High is
        // placed second and so lies on top where they overlap.
        root.addPlacement({1, 1, {100, 100}, [] { return std::make_shared<Button>("low", "", Rect {0, 0, 100, 50}); }});
        root.addPlacement({1, 1, {150, 100}, [] { return std::make_shared<Button>("high", "", Rect {0, 0, 100, 50}); }});
        // The placements make their buttons only when their frame is shown, so this must come
        // before the lookups.
        root.showFrame(1);
        low = root.childAs<Button>("low");
        high = root.childAs<Button>("high");
        // The handlers hold this object's address, so a Buttons must stay where it was built.
        low->wire("tap", [this] { ++lowTaps; });
        high->wire("tap", [this] { ++highTaps; });
    }
};

TEST(Button, HitTestingFindsTheTopmostShownButton)
{
    Buttons b;
    // x 120 is in low alone, 170 is in both, and 260 is past high's right edge at 250.
    EXPECT_EQ(buttonAt(b.root, {120, 120}), b.low);
    EXPECT_EQ(buttonAt(b.root, {170, 120}), b.high);
    EXPECT_EQ(buttonAt(b.root, {260, 120}), nullptr);
    b.high->setVisible(false);
    EXPECT_EQ(buttonAt(b.root, {170, 120}), b.low) << "a hidden button takes no taps";
}

TEST(Button, WiringTheSameHandlerTwiceAddsNothing)
{
    Buttons b;
    // The fixture already wired "tap" on low; the name decides what is the same handler, although
    // this function differs.
    b.low->wire("tap", [&] { b.lowTaps += 100; });
    EXPECT_EQ(b.low->handlerCount(), 1u);
}

// Press, move and release through a stage-like capture; the Stage class does
// the same over the page sequence.
struct Touch {
    const char* name;
    std::vector<Point> moves;
    Point release;
    int expectedTaps;
};

TEST(Button, TapsOnlyOnAReleaseInsideTheHitAreaOfThePressedButton)
{
    const Touch cases[] = {
        {"plain tap", {}, {120, 120}, 1},
        {"release outside", {}, {20, 20}, 0},
        {"slide off and back on", {{20, 20}, {110, 110}}, {110, 110}, 1},
        {"slide off, release on another button", {{240, 120}}, {240, 120}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Buttons b;
        PointerEvent down {PointerEventType::Down, {120, 120}};
        b.low->handle(down);
        EXPECT_EQ(b.low->state(), ButtonState::Down);
        // The press starts inside. Enter and Leave are sent only when a move crosses the edge: in
        // the third case (20, 20) sends a Leave and (110, 110) an Enter.
        bool inside = true;
        for (Point p : c.moves) {
            const bool nowInside = b.low->stageHitArea().contains(p);
            if (nowInside != inside) {
                PointerEvent e {nowInside ? PointerEventType::Enter : PointerEventType::Leave, p};
                b.low->handle(e);
                EXPECT_EQ(b.low->state(), nowInside ? ButtonState::Down : ButtonState::Up);
                inside = nowInside;
            }
        }
        // The event's last value says whether the release falls inside the pressed button, as the
        // caller must work out from its hit area.
        PointerEvent up {PointerEventType::Up, c.release, b.low->stageHitArea().contains(c.release)};
        b.low->handle(up);
        EXPECT_EQ(b.lowTaps, c.expectedTaps);
        EXPECT_EQ(b.highTaps, 0);
        EXPECT_EQ(b.low->state(), ButtonState::Up);
    }
}

TEST(Button, ACancelledPressNeverTaps)
{
    Buttons b;
    PointerEvent down {PointerEventType::Down, {120, 120}};
    b.low->handle(down);
    PointerEvent cancel {PointerEventType::Cancel, {}};
    b.low->handle(cancel);
    // The release that follows is inside the button, so only the cancel can keep it from tapping.
    PointerEvent up {PointerEventType::Up, {120, 120}, true};
    b.low->handle(up);
    EXPECT_EQ(b.lowTaps, 0);
}

TEST(Button, AHandlerThatTakesItsButtonDownStopsTheRest)
{
    Buttons b;
    // Handlers run in the order they were wired: "tap" counts 1, then "leave" shows frame 2, where
    // no button is placed, and low is taken down. Had "after" still run, the count would be 11.
    b.low->wire("leave", [&] { b.root.showFrame(2); });
    b.low->wire("after", [&] { b.lowTaps += 10; });
    PointerEvent down {PointerEventType::Down, {120, 120}};
    b.low->handle(down);
    // Showing frame 2 makes the tree let go of the button, so this reference keeps it in being
    // through the rest of handle() and the check of isAlive().
    auto keep = b.low->shared_from_this();
    PointerEvent up {PointerEventType::Up, {120, 120}, true};
    keep->handle(up);
    EXPECT_EQ(b.lowTaps, 1);
    EXPECT_FALSE(keep->isAlive());
}

}  // namespace
}  // namespace amud
