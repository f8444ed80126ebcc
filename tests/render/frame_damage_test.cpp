// SPDX-License-Identifier: MIT
// Painting only the damage changes no pixel: each frame of a run, painted only
// where it changed onto the previous frame's pixels, is byte for byte the frame
// painted whole, at scale 1, at scale 2 and in a window of odd size with
// letterbox margins. The runs are the real app's, driven by amud-sim's driver,
// over what moves on screen: the intro, the menu entrance and its title, the
// topic menu reveal, page changes, a button pressed and released, the map's
// panels and the road companion opening and closing.
#include "render/frame_damage.hpp"

#include "render/renderer.hpp"
#include "render/shot.hpp"
#include "tests/menus/sim_session.hpp"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace amud {
namespace {

struct Size {
    const char* name;
    int width, height;
};

const Size sizes[] = {{"scale 1", 480, 800}, {"scale 2", 960, 1600}, {"odd size, letterboxed", 611, 907}};

struct Case {
    const char* name;
    std::vector<std::string> before;   // lines run before the first frame
    std::vector<std::string> steps;    // then a frame after each event; `tick N` is N frames
};

const std::vector<std::string> toMainMenu = {"key back", "tick 17"};
const std::vector<std::string> toTopicMenu = {"key back", "tick 17", "tap button_107", "tick 56"};
const std::vector<std::string> toMap = {"key back", "tick 17", "tap button_108", "tick 2"};

const Case cases[] = {
    {"the intro's first stage and its handover", {}, {"tick 80"}},
    {"the intro's end, the menu entrance and its title reveal", {"tick 205"}, {"tick 100"}},
    {"the menu entrance after Back", {}, {"key back", "tick 20"}},
    // Away, the menu's rasters were packed (render/art_raster_cache.hpp); its entrance
    // moves them again.
    {"the menu entrance coming back to it", {"key back", "tick 40", "tap button_106", "tick 32", "swipe -1", "tick 12"},
     {"key back", "tick 30"}},
    {"the topic menu reveal", toMainMenu, {"tap button_107", "tick 56"}},
    {"page changes: a topic, swipes both ways, into the next topic",
     toTopicMenu,
     {"tap m1", "tick 3", "swipe -1", "tick 3", "swipe 1", "tick 3", "swipe 1", "tick 3", "key back", "tick 3",
      "tap m2", "tick 3", "swipe 1", "tick 3"}},
    {"buttons pressed and released", {"key back", "swipe -1"}, {"press q2", "release", "press q7", "release", "tick 3"}},
    {"the map's categories and panels",
     toMap,
     {"tap z1", "tick 3", "tap button_5", "tick 3", "tap z12", "tick 3", "tap c1", "tick 3", "tap z14", "tick 3",
      "tap z9", "tick 3", "tap button_3", "tick 3"}},
    {"the road companion opening, answering and closing",
     toMap,
     {"tap companion_open", "tick 2", "tap digit_7", "tap digit_2", "tap digit_5", "tick 2", "tap digit_delete",
      "tap companion_close", "tick 2"}},
};

// Where two images differ: the count of differing pixels and the first of them.
std::string difference(const StageImage& painted, const StageImage& whole)
{
    cairo_surface_t* a = painted.surface();
    cairo_surface_t* b = whole.surface();
    const int width = cairo_image_surface_get_width(a), height = cairo_image_surface_get_height(a);
    const int stride = cairo_image_surface_get_stride(a);
    if (std::memcmp(cairo_image_surface_get_data(a), cairo_image_surface_get_data(b),
                    static_cast<std::size_t>(stride) * height) == 0)
        return {};
    long long count = 0;
    std::ostringstream first;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if ((painted.pixel(x, y) != whole.pixel(x, y)) && count++ == 0)
                first << "first at (" << x << ", " << y << "): " << std::hex << painted.pixel(x, y) << " where a whole paint has "
                      << whole.pixel(x, y);
        }
    }
    return std::to_string(count) + " pixels differ, " + first.str();
}

// Runs a line; a `tick N` as N lines of one tick each.
std::vector<std::string> frameEvents(const std::string& line)
{
    if (line.rfind("tick ", 0) == 0)
        return std::vector<std::string>(static_cast<std::size_t>(std::stoi(line.substr(5))), "tick");
    return {line};
}

TEST(FrameDamage, EveryFramePaintedOnlyWhereItChangedIsTheWholePaintsPixels)
{
    for (const Case& c : cases) {
        for (const Size& size : sizes) {
            SCOPED_TRACE(std::string(c.name) + ", " + size.name);
            testing::SimSession sim;
            Renderer renderer;
            for (const auto& line : c.before)
                sim(line);
            StageImage kept(size.width, size.height);
            FrameDamage damage;
            kept.paint(renderer, sim.stage(), damage);
            int frames = 0, partial = 0;
            bool same = true;
            for (const auto& step : c.steps) {
                for (const auto& event : frameEvents(step)) {
                    sim(event);
                    const auto& painted = kept.paint(renderer, sim.stage(), damage);
                    const long long area = [&] {
                        long long sum = 0;
                        for (const PixelBox& box : painted)
                            sum += box.area();
                        return sum;
                    }();
                    ++frames;
                    partial += area < static_cast<long long>(size.width) * size.height;
                    StageImage whole(size.width, size.height);
                    whole.paint(renderer, sim.stage());
                    if (const std::string diff = difference(kept, whole); !diff.empty()) {
                        ADD_FAILURE() << "frame " << frames << ", after '" << event << "' of step '" << step << "': " << diff;
                        same = false;
                        break;
                    }
                }
                if (!same)
                    break;
            }
            // Else the run would prove nothing about painting a part.
            EXPECT_GT(partial, 0) << "every one of the " << frames << " frames was painted whole";
        }
    }
}

// The intro's hill lands opaque over most of the ground and half of the dawn
// fading in behind it: a frame leaves those pixels out. As the menu's panel fades
// in, each of its eight buttons hides the panel and the ground beneath it (one
// button hides some 58,000 pixels of each at this scale).
TEST(FrameDamage, WhatALaterPieceCoversOpaqueIsLeftOut)
{
    testing::SimSession sim;
    Renderer renderer;
    StageImage kept(960, 1600);
    FrameDamage damage;
    kept.paint(renderer, sim.stage(), damage);
    sim("tick");
    kept.paint(renderer, sim.stage(), damage);
    EXPECT_GT(renderer.hiddenPixels(), 960 * 1600 / 4) << "the intro";
    sim("key back");
    sim("tick 4");
    kept.paint(renderer, sim.stage(), damage);
    EXPECT_GT(renderer.hiddenPixels(), 2 * 7 * 58'000) << "the menu's entrance";
}

// The title's mask slides in a plain sheet ahead of its soft edge: a frame of the
// reveal repaints where the edge moves and where the sheet arrives, not all the
// sheet covers (some 95,000 pixels at this scale by the frames here, and 842 × 322
// at its widest). The frames stop before the title's last lettering replaces the first.
TEST(FrameDamage, ASheetSlidingDamagesOnlyWhereItArrivesAndLeaves)
{
    testing::SimSession sim;
    Renderer renderer;
    sim("key back");
    sim("tick 20");
    StageImage kept(960, 1600);
    FrameDamage damage;
    kept.paint(renderer, sim.stage(), damage);
    long long widest = 0;
    for (int tick = 0; tick < 20; ++tick) {
        sim("tick");
        long long area = 0;
        for (const PixelBox& box : kept.paint(renderer, sim.stage(), damage))
            area += box.area();
        widest = std::max(widest, area);
    }
    EXPECT_GT(widest, 0);
    EXPECT_LT(widest, 842 * 322 / 5);
}

TEST(FrameDamage, PaintsNothingForAFrameThatShowsNothingNewAndAllOfItWhenAsked)
{
    testing::SimSession sim;
    Renderer renderer;
    sim("key back");
    // Until the menu has entered and its title is revealed.
    for (int tick = 0; tick < 400 && sim.stage().isAnimating(); ++tick)
        sim("tick");
    ASSERT_FALSE(sim.stage().isAnimating());
    StageImage kept(960, 1600);
    FrameDamage damage;
    const PixelBox whole {0, 0, 960, 1600};
    EXPECT_EQ(kept.paint(renderer, sim.stage(), damage), std::vector<PixelBox> {whole});
    EXPECT_TRUE(kept.paint(renderer, sim.stage(), damage).empty());
    sim("tick");
    EXPECT_TRUE(kept.paint(renderer, sim.stage(), damage).empty());
    damage.repaintWhole();
    EXPECT_EQ(kept.paint(renderer, sim.stage(), damage), std::vector<PixelBox> {whole});
    // A press shows the button's down state there and nowhere else.
    sim("press button_107");
    const std::vector<PixelBox> pressed = kept.paint(renderer, sim.stage(), damage);
    ASSERT_FALSE(pressed.empty());
    long long area = 0;
    for (const PixelBox& box : pressed)
        area += box.area();
    EXPECT_LT(area, whole.area() / 4);
}

}  // namespace
}  // namespace amud
