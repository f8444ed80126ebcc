// SPDX-License-Identifier: MIT
// The walks over the display tree: drawing order, a hidden branch left out whole by
// the shown walks (and kept by the full one), and hit testing that takes the topmost
// shown button, never a hidden one; and the accessors that say what a node is.
#include "app/button.hpp"
#include "app/stage.hpp"
#include "app/tree_walk.hpp"
#include "tests/app/test_tree.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace amud {
namespace {

using testing::TestClip;
using testing::TestRoot;

// root: a (plain), b (hidden, holding button b1), c (a button), d (a clip holding
// button d1, which lies over c). Drawing order: a, b, b1, c, d, d1.
struct Tree {
    TestRoot root;

    Tree()
    {
        const auto place = [](DisplayObject& parent, Point at, std::function<DisplayPtr()> make) {
            parent.addPlacement({1, 1, at, std::move(make)});
        };
        place(root, {0, 0}, [] { return std::make_shared<DisplayObject>("a", "", Rect {0, 0, 480, 800}); });
        place(root, {0, 0}, [place] {
            auto b = std::make_shared<DisplayObject>("b", "");
            place(*b, {0, 0}, [] { return std::make_shared<Button>("b1", "", Rect {0, 0, 480, 800}); });
            return b;
        });
        place(root, {100, 100}, [] { return std::make_shared<Button>("c", "", Rect {0, 0, 100, 100}); });
        place(root, {150, 150}, [place] {
            auto d = std::make_shared<TestClip>("d", 1);
            place(*d, {0, 0}, [] { return std::make_shared<Button>("d1", "", Rect {0, 0, 100, 100}); });
            return d;
        });
        root.showFrame(1);
        root.child("b")->setVisible(false);
    }
};

std::vector<std::string> namesOf(const std::vector<const DisplayObject*>& nodes)
{
    std::vector<std::string> names;
    for (const DisplayObject* node : nodes)
        names.push_back(node->pathName());
    return names;
}

TEST(TreeWalk, GoesInDrawingOrderAndTheShownWalkLeavesOutAHiddenBranch)
{
    Tree tree;
    std::vector<const DisplayObject*> every, shown;
    forEachNode(tree.root, [&](const DisplayObject& node) { every.push_back(&node); });
    forEachShown(tree.root, [&](const DisplayObject& node) { shown.push_back(&node); });
    EXPECT_EQ(namesOf(every), (std::vector<std::string> {"a", "b", "b1", "c", "d", "d1"}));
    EXPECT_EQ(namesOf(shown), (std::vector<std::string> {"a", "c", "d", "d1"}));

    const auto isButton = [](const DisplayObject& node) { return node.asButton() != nullptr; };
    EXPECT_EQ(firstNode(tree.root, isButton)->pathName(), "b1");
    EXPECT_EQ(firstShown(tree.root, isButton)->pathName(), "c");
    EXPECT_EQ(topmostShown(tree.root, isButton)->pathName(), "d1");
    EXPECT_EQ(firstShown(tree.root, [](const DisplayObject&) { return false; }), nullptr);
}

TEST(TreeWalk, AHitMeetsTheTopmostShownButtonAndNeverAHiddenOne)
{
    Tree tree;
    struct Case {
        const char* name;
        Point at;
        const char* expected;  // null: no button
    };
    const Case cases[] = {
        {"where d1 lies over c", {170, 170}, "d1"},
        {"c alone", {110, 110}, "c"},
        {"only the hidden b1", {10, 10}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Button* hit = buttonAt(tree.root, c.at);
        if (c.expected) {
            ASSERT_NE(hit, nullptr);
            EXPECT_EQ(hit->pathName(), c.expected);
        } else {
            EXPECT_EQ(hit, nullptr);
        }
    }
}

TEST(TreeWalk, EachNodeSaysWhatItIs)
{
    Tree tree;
    const DisplayObject& plain = *tree.root.child("a");
    const DisplayObject& button = *tree.root.child("c");
    const DisplayObject& clip = *tree.root.child("d");
    EXPECT_TRUE(!plain.asButton() && !plain.asClip() && !plain.asText());
    EXPECT_TRUE(button.asButton() && !button.asClip() && !button.asText());
    EXPECT_TRUE(clip.asClip() && !clip.asButton() && !clip.asText());
    EXPECT_EQ(clip.asClip(), static_cast<const DisplayObject*>(&clip));
}

}  // namespace
}  // namespace amud
