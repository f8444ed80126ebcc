// SPDX-License-Identifier: MIT
// The inventory walk against what the screen pieces put up: keys follow the
// naming rules, a button's box is its hit area, a clip's frame count is its
// own, redirect pages are never listed as shown, and objects that only a tap
// shows (a map category's panel captions) are found as shown.
#include "tools/art_check/inventory.hpp"

#include "app/page_action.hpp"

#include <gtest/gtest.h>

#include <cstdio>

namespace amud::art {
namespace {

const ArtInventory& inventory()
{
    static const ArtInventory walked = ArtInventory::walk();
    return walked;
}

TEST(ArtInventory, KeysKindsBoxesFramesAndPages)
{
    struct Case {
        const char* key;
        DrawingKind kind;
        const char* box;
        int frames;
        std::set<int> somePages;
    };
    const Case cases[] = {
        {"Symbol15_14", DrawingKind::Clip, "0,0 440x470", 17, {4}},
        {"Symbol15_14.button_105", DrawingKind::Button, "0,0 200x84", 1, {4}},
        {"mvirahjelerfani_218.mask_mc", DrawingKind::Clip, "10,30 420x160", 50, {4}},
        {"Symbol147_66.mask_mc", DrawingKind::Clip, "10,30 380x560", 54, {20}},
        {"page.button_112", DrawingKind::Button, "0,0 130x56", 1, {1, 2}},
        {"Symbol177_1", DrawingKind::Clip, "0,0 480x640", 72, {1}},
        {"Symbol182_7", DrawingKind::Clip, "0,0 480x640", 220, {2}},
        {"Symbol176_49", DrawingKind::Clip, "0,0 56x56", 30, {5, 11, 13, 20, 22, 71, 73, 81, 83, 85}},
        {"Symbol23b_298", DrawingKind::Clip, "0,0 152.25x62.1", 1, {81}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const auto it = inventory().entries().find(c.key);
        ASSERT_NE(it, inventory().entries().end());
        const InventoryEntry& entry = it->second;
        EXPECT_EQ(entry.kinds, std::set<DrawingKind> {c.kind});
        EXPECT_TRUE(entry.bounds.contains(c.box)) << *entry.bounds.begin();
        EXPECT_EQ(entry.frameCount, c.frames);
        for (const int page : c.somePages)
            EXPECT_TRUE(entry.pages.contains(page)) << "page " << page;
    }
}

TEST(ArtInventory, ShownPagesAreExactlyThePagesThatDoNotRedirect)
{
    std::set<int> expected;
    for (int p = 1; p <= pageCount; ++p) {
        if (pageAction(p).kind != PageActionKind::Redirect)
            expected.insert(p);
    }
    EXPECT_EQ(inventory().shownPages(), expected);
}

TEST(ArtInventory, WhatDrawsNothingOrNeverShowsIsNotRequired)
{
    const ArtNeeds needs = inventory().needs();
    const auto required = [&](const char* key) {
        const DrawingNeed* need = needs.find(key);
        EXPECT_NE(need, nullptr) << key;
        return need && need->required;
    };
    EXPECT_FALSE(required("Symbol210_203")) << "a page timer draws nothing";
    EXPECT_FALSE(required("Symbol176copy_95.button_109")) << "hidden for good";
    EXPECT_TRUE(required("Symbol5b_248.z9"));
    // Text blocks and anonymous pictures have no key at all.
    for (const auto& [key, entry] : inventory().entries())
        EXPECT_FALSE(key.empty() || key.ends_with("."));
}

// Everywhere, on every frame and after every tap the walk makes: a thumb can
// use each shown button.
TEST(ArtInventory, EveryShownButtonsHitAreaIsAtLeast44By44)
{
    int buttons = 0;
    for (const auto& [key, entry] : inventory().entries()) {
        if (!entry.kinds.contains(DrawingKind::Button) || entry.pages.empty())
            continue;
        ++buttons;
        for (const std::string& box : entry.bounds) {
            double x = 0, y = 0, width = 0, height = 0;
            ASSERT_EQ(std::sscanf(box.c_str(), "%lf,%lf %lfx%lf", &x, &y, &width, &height), 4) << box;
            EXPECT_GE(width, 44) << key;
            EXPECT_GE(height, 44) << key;
        }
    }
    EXPECT_GT(buttons, 150) << "the walk must find the app's buttons";
}

}  // namespace
}  // namespace amud::art
