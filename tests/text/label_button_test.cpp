// SPDX-License-Identifier: MIT
// Labelled buttons: which caption block each state shows (topic buttons turn from
// pale yellow to white while held, every other class keeps one caption), captions that
// never take taps, and the part tabs' vertical captions along their tabs.
#include "app/label_button.hpp"
#include "app/stage.hpp"
#include "tests/app/test_tree.hpp"
#include "tests/text/stored_content.hpp"
#include "text/faces.hpp"
#include "text/text_engine.hpp"
#include "tools/sim/simulator.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace amud {
namespace {

using testing::TestRoot;

// Built from the stored content on first use and then shared by the tests in this file. Being
// static, it outlives the buttons that are made with it.
text::TextLibrary& library()
{
    static text::TextLibrary made(testing::storedContent());
    return made;
}

// One labelled button on a root, driven through its pointer handlers.
struct OneButton {
    // Owns the tree that button points into, so the pointer is good only as long as this object
    // lives.
    TestRoot root;
    LabelButton* button = nullptr;

    explicit OneButton(const std::string& className)
    {
        // The class name is captured by copy, so the factory does not depend on how long the
        // constructor's argument lives.
        root.addPlacement({1, 1, {100, 100}, [className] {
            return makeLabelButton(library(), "b", className, {0, 0, 120, 50}, {-20, -10});
        }});
        // The placement is added first, then the frame is shown, and only then can the child be
        // looked up.
        root.showFrame(1);
        button = root.childAs<LabelButton>("b");
    }
    // Calls the button's handler directly, without the stage's hit testing. The point is the
    // middle of the hit area: 100 + 120 / 2 = 160 and 100 + 50 / 2 = 125.
    void send(PointerEventType type, bool inside = true)
    {
        PointerEvent event {type, {160, 125}, inside};
        button->handle(event);
    }
};

// One class and the caption blocks it must show. A Topic class names two different blocks, a
// Single class the same one twice.
struct CaptionCase {
    const char* className;
    CaptionPattern pattern;
    const char* released;   // the block shown up and over
    const char* pressed;    // the block shown down
};

const CaptionCase captionCases[] = {
    {"Symbol153_74", CaptionPattern::Topic, "Symbol153_74.up", "Symbol153_74.down"},
    {"Symbol154_75", CaptionPattern::Topic, "Symbol154_75.up", "Symbol154_75.down"},
    {"Symbol155_76", CaptionPattern::Topic, "Symbol155_76.up", "Symbol155_76.down"},
    {"Symbol156_77", CaptionPattern::Topic, "Symbol156_77.up", "Symbol156_77.down"},
    {"Symbol157_78", CaptionPattern::Topic, "Symbol157_78.up", "Symbol157_78.down"},
    {"Symbol1jhgf_228", CaptionPattern::Single, "Symbol1jhgf_228.caption", "Symbol1jhgf_228.caption"},
    {"Symbol3_40", CaptionPattern::Single, "Symbol3_40.caption", "Symbol3_40.caption"},
    {"Symbol6_42", CaptionPattern::Single, "Symbol6_42.caption", "Symbol6_42.caption"},
    {"Symbol6b_239", CaptionPattern::Single, "Symbol6b_239.caption", "Symbol6b_239.caption"},
    {"Symbol7b_241", CaptionPattern::Single, "Symbol7b_241.caption", "Symbol7b_241.caption"},
    {"Symbol8b_243", CaptionPattern::Single, "Symbol8b_243.caption", "Symbol8b_243.caption"},
    {"Symbol9b_245", CaptionPattern::Single, "Symbol9b_245.caption", "Symbol9b_245.caption"},
};

TEST(LabelButton, EachStateShowsItsCaptionBlockAndASharedBlockKeepsItsInstance)
{
    // The events run in a fixed order, enter, down, up, and each check relies on the state the
    // previous event left.
    for (const CaptionCase& c : captionCases) {
        SCOPED_TRACE(c.className);
        OneButton b(c.className);
        ASSERT_NE(b.button, nullptr);
        EXPECT_EQ(b.button->pattern(), c.pattern);
        // Three placements are expected even for a Single class, where all of them show the same
        // node.
        EXPECT_EQ(b.button->text().placementCount(), 3u) << "up, over and down";

        // Kept as a pointer so that later states can be tested for the same instance, not just for
        // an equal block name.
        const TextNode* up = b.button->shownCaption();
        ASSERT_NE(up, nullptr);
        EXPECT_EQ(up->blockName(), c.released);
        EXPECT_EQ(up->stateLayer(), LabelButton::stateLayerOf(c.className));

        b.send(PointerEventType::Enter);   // hover
        ASSERT_EQ(b.button->state(), ButtonState::Over);
        EXPECT_EQ(b.button->shownCaption(), up) << "up and over share one block";

        b.send(PointerEventType::Down);
        // The state is settled first, so a wrong caption below cannot be the result of an event
        // that was not taken.
        ASSERT_EQ(b.button->state(), ButtonState::Down);
        const TextNode* down = b.button->shownCaption();
        ASSERT_NE(down, nullptr);
        EXPECT_EQ(down->blockName(), c.pressed);
        EXPECT_EQ(b.button->children().size(), 1u) << "one caption at a time";
        // A Topic class needs no pointer check here, as its two block names already differ.
        if (c.pattern == CaptionPattern::Single) {
            EXPECT_EQ(down, up) << "one block for all three states";
        }

        b.send(PointerEventType::Up);
        // A release inside the button ends in Up, not back in Over.
        ASSERT_EQ(b.button->state(), ButtonState::Up);
        ASSERT_NE(b.button->shownCaption(), nullptr);
        // Compared by name, because this test does not require a Topic button to bring back its
        // first node.
        EXPECT_EQ(b.button->shownCaption()->blockName(), c.released);
    }
}

TEST(LabelButton, ATopicCaptionTurnsWhiteOnDarkRedWhileHeld)
{
    OneButton b("Symbol153_74");
    // Returns a copy of the run, so released stays usable after the button has changed its
    // caption. at() throws on an empty list, which fails the test instead of reading past the end.
    auto runOfShown = [&] { return b.button->shownCaption()->content().paragraphs.at(0).runs.at(0); };
    const text::TextRun released = runOfShown();
    EXPECT_EQ(released.color, 0xffff99u);
    EXPECT_EQ(released.highlight, std::optional<text::Rgb>(0x990000));
    EXPECT_EQ(released.text, "اطلاعات مســیر");

    b.send(PointerEventType::Down);
    const text::TextRun held = runOfShown();
    EXPECT_EQ(held.color, 0xffffffu);
    EXPECT_EQ(held.highlight, std::optional<text::Rgb>(0x990000));
    // With the colour made equal, comparing whole runs catches a difference in any other field
    // that the comparison covers.
    text::TextRun same = held;
    same.color = released.color;
    EXPECT_EQ(same, released) << "the down caption differs only in its glyph colour";

    b.send(PointerEventType::Up);
    EXPECT_EQ(runOfShown().color, 0xffff99u);
}

TEST(LabelButton, ATouchOnTheCaptionOutsideTheHitAreaDoesNotTap)
{
    std::ostringstream out, err;
    Simulator sim(out, err, nullptr);
    auto& pages = sim.stage().pages();
    // The caption (246.1 × 72) stands 40 units left of and above a 100 × 44 hit area.
    pages.placeOnPages(85, 85, {200, 400}, [] {
        return makeLabelButton(library(), "topic", "Symbol153_74", {0, 0, 100, 44}, {-40, -20});
    });
    // The page has to be shown before find() can return the button.
    pages.showLabel("rah");
    auto* button = static_cast<LabelButton*>(pages.find("topic"));
    ASSERT_NE(button, nullptr);
    int taps = 0;
    // Counts completed taps, by reference, across the presses on the caption and the final
    // command.
    button->wire("tap", [&] { ++taps; });

    // The hit area spans 200 to 300 by 400 to 444, the caption about 160 to 406 by 380 to 452. So
    // the first point lies left of and above the hit area, the second to its right, and the third
    // 5 units below it.
    for (const Point onCaptionOnly : {Point {170, 390}, Point {380, 430}, Point {250, 449}}) {
        SCOPED_TRACE(std::to_string(onCaptionOnly.x) + "," + std::to_string(onCaptionOnly.y));
        // Checked twice: the hit test must find no button, and a full press and release must not
        // fire one either.
        EXPECT_EQ(sim.stage().buttonAt(onCaptionOnly), nullptr);
        sim.stage().pointerDown(onCaptionOnly);
        sim.stage().pointerUp(onCaptionOnly);
    }
    EXPECT_EQ(taps, 0);
    // The wider caption must not stretch the hit area.
    EXPECT_EQ(button->stageHitArea().width, 100);
    // Without this tap, a button that never fires would pass the zero count above.
    sim.runLine("tap topic");
    EXPECT_EQ(taps, 1) << "the hit area itself still taps";
}

TEST(LabelButton, PartTabCaptionsRunAlongTheTabOnOneLine)
{
    auto engine = text::createPangoEngine(text::Faces::embedded());
    struct Tab {
        const char* block;
        double expectedCentreFraction;   // where the ink's middle stands along the tab
        // Allowed distance from that fraction: 0.5 ± 0.05 demands the middle, while 0.75 ± 0.25
        // only demands the lower half and leaves the exact end to the last check.
        double tolerance;
    };
    // "بخش اول" in the middle of its tab, "بخش سوم" at its bottom end.
    for (const Tab tab : {Tab {"Symbol3_40.caption", 0.5, 0.05}, Tab {"Symbol6_42.caption", 0.75, 0.25}}) {
        SCOPED_TRACE(tab.block);
        const text::TextBlock& block = library().block(tab.block);
        ASSERT_EQ(block.lineFlow, text::LineFlow::Vertical);
        // geometry below refers into this object, so it has to stay alive through the loop body.
        const auto laidOut = engine->layout(block);
        const auto& geometry = laidOut->geometry();
        EXPECT_EQ(geometry.shownLineCount, 1);
        const text::Rect ink = geometry.inkBounds();
        EXPECT_GT(ink.height, ink.width) << "the lettering runs down the tab";
        // In a vertical block the line runs along y, so the ink's middle is divided by the height
        // to give its place along the tab.
        EXPECT_NEAR((ink.y + ink.height / 2) / block.height, tab.expectedCentreFraction, tab.tolerance);
        // Ink may overhang the box by one unit on either side.
        EXPECT_LE(ink.right(), block.width + 1);
        EXPECT_GE(ink.x, -1);
    }
    // The rectangle is copied out, so it outlives the temporary layout it came from.
    const auto bottom = engine->layout(library().block("Symbol6_42.caption"))->geometry().inkBounds();
    // The ink of the last glyph need not reach the edge of the line exactly, hence the slack of 6
    // units.
    EXPECT_NEAR(bottom.bottom(), 153.45 - text::kBlockInset, 6) << "end alignment is the bottom of the tab";
}

}  // namespace
}  // namespace amud
