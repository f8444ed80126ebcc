// SPDX-License-Identifier: MIT
// The masked groups' pixels are let go on a screen with no masked object, or
// made smaller for a smaller one, and made again when needed: a reveal painted
// after that is the same pixels as the same frame painted by a fresh renderer,
// and what is held is what the latest screen needs.
#include "render/renderer.hpp"
#include "render/shot.hpp"
#include "tests/menus/sim_session.hpp"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace amud {
namespace {

bool samePixels(const StageImage& a, const StageImage& b)
{
    cairo_surface_t* sa = a.surface();
    cairo_surface_t* sb = b.surface();
    const std::size_t bytes = static_cast<std::size_t>(cairo_image_surface_get_stride(sa)) * cairo_image_surface_get_height(sa);
    return cairo_image_surface_get_stride(sb) == cairo_image_surface_get_stride(sa)
        && cairo_image_surface_get_height(sb) == cairo_image_surface_get_height(sa)
        && std::memcmp(cairo_image_surface_get_data(sa), cairo_image_surface_get_data(sb), bytes) == 0;
}

TEST(MaskGroups, AMaskedRevealShownAfterItsGroupsWentOrShrankIsTheSamePixels)
{
    const std::vector<std::string> mainMenu {"key back", "tick 5"};   // its title's reveal
    const std::vector<std::string> topicMenu {"key back", "tick 17", "tap button_107", "tick 20"};
    const std::vector<std::string> lectures {"key back", "tick 17", "tap button_106", "tick 2"};   // nothing masked
    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> screens;   // painted in turn by one renderer; the last is checked
    };
    const Case cases[] = {
        {"a reveal after a screen with no mask", {topicMenu, lectures, topicMenu}},
        {"a smaller masked area after a larger one", {topicMenu, mainMenu, mainMenu}},
        {"a larger masked area after a smaller one", {mainMenu, topicMenu}},
    };
    for (const double scale : {1.0, 2.0}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at scale " + std::to_string(scale));
            Renderer renderer;
            StageImage image(scale);
            for (const auto& lines : c.screens) {
                testing::SimSession sim;
                for (const auto& line : lines)
                    sim(line);
                image.paint(renderer, sim.stage());
            }
            testing::SimSession sim;
            for (const auto& line : c.screens.back())
                sim(line);
            Renderer fresh;
            StageImage expected(scale);
            expected.paint(fresh, sim.stage());
            EXPECT_TRUE(samePixels(image, expected));
        }
    }
}

// What a screen's masked groups hold between paints is what that screen asks
// for, whatever came before: a wide short group (the main menu's title) and a
// narrow tall one (the topic menu's list) share one scratch, and one frame of a
// screen does not let go of what its next frame needs. A screen that has
// stopped moving holds nothing.
TEST(MaskGroups, WhatIsHeldIsWhatTheLatestScreenNeeds)
{
    const std::vector<std::string> mainMenu {"key back", "tick 5"};
    const std::vector<std::string> topicMenu {"key back", "tick 17", "tap button_107", "tick 20"};
    const std::vector<std::string> lectures {"key back", "tick 17", "tap button_106", "tick 2"};
    const std::vector<std::string> topicMenuStill {"key back", "tick 17", "tap button_107", "tick 200"};
    auto paintWith = [](Renderer& renderer, StageImage& image, const std::vector<std::string>& lines,
                        bool still = false) {
        testing::SimSession sim;
        for (const auto& line : lines)
            sim(line);
        EXPECT_EQ(sim.stage().isAnimating(), !still);
        image.paint(renderer, sim.stage());
        return renderer.maskGroupBytes();
    };
    for (const double scale : {1.0, 2.0}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        std::size_t titleNeeds = 0, listNeeds = 0;
        {
            Renderer renderer;
            StageImage image(scale);
            titleNeeds = paintWith(renderer, image, mainMenu);
        }
        {
            Renderer renderer;
            StageImage image(scale);
            listNeeds = paintWith(renderer, image, topicMenu);
        }
        ASSERT_GT(titleNeeds, 0u);
        ASSERT_GT(listNeeds, titleNeeds);
        Renderer renderer;
        StageImage image(scale);
        EXPECT_EQ(paintWith(renderer, image, mainMenu), titleNeeds);
        EXPECT_EQ(paintWith(renderer, image, topicMenu), listNeeds);
        EXPECT_EQ(paintWith(renderer, image, topicMenu), listNeeds);
        EXPECT_EQ(paintWith(renderer, image, mainMenu), titleNeeds);
        EXPECT_EQ(paintWith(renderer, image, lectures), 0u);
        EXPECT_EQ(paintWith(renderer, image, topicMenu), listNeeds);
        EXPECT_EQ(paintWith(renderer, image, topicMenuStill, true), 0u);
    }
}

}  // namespace
}  // namespace amud
