// SPDX-License-Identifier: MIT
// The look-ahead changes nothing that shows: a page shown after its rasters
// were made ahead is the same pixels as the same page shown cold, also when it
// is shown before the look-ahead has finished; and made ahead, the page's
// first showing rasterises nothing. The app here is the real one, at scale 2,
// driven by amud-sim's driver; the look-ahead gets the taps as the window tells it.
#include "render/look_ahead.hpp"

#include "render/renderer.hpp"
#include "render/shot.hpp"
#include "tests/menus/sim_session.hpp"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace amud {
namespace {

constexpr double scale = 2;

struct Case {
    const char* name;
    std::vector<std::string> before;   // lines that lead to the screen the look-ahead aims from
    std::string step;                  // the step it should have made ready
};

const Case cases[] = {
    {"main menu to the lectures", {"key back", "tick 17"}, "tap button_106"},
    {"a swipe to the next lecture page", {"key back", "tick 17", "tap button_106", "tick 31"}, "swipe -1"},
    {"main menu to the route map", {"key back", "tick 17"}, "tap button_108"},
    {"a map category", {"key back", "tick 17", "tap button_108", "tick 2"}, "tap z14"},
    {"a map panel after a category", {"key back", "tick 17", "tap button_108", "tick 2", "tap z14", "tick 2"}, "tap z9"},
    {"a swipe onto a tip card", {"key back", "tick 17", "tap button_107", "tick 55", "tap m1", "tick 2"}, "swipe -1"},
    {"main menu to the topic menu", {"key back", "tick 17"}, "tap button_107"},
    {"a finger on a main menu entry", {"key back", "tick 17"}, "press button_106"},
    {"a finger on a topic, its caption pressed too", {"key back", "tick 17", "tap button_107", "tick 55"}, "press m1"},
};

bool samePixels(const StageImage& a, const StageImage& b)
{
    cairo_surface_t* sa = a.surface();
    cairo_surface_t* sb = b.surface();
    const int height = cairo_image_surface_get_height(sa);
    const std::size_t bytes = static_cast<std::size_t>(cairo_image_surface_get_stride(sa)) * height;
    return height == cairo_image_surface_get_height(sb) && cairo_image_surface_get_stride(sb) == cairo_image_surface_get_stride(sa)
        && std::memcmp(cairo_image_surface_get_data(sa), cairo_image_surface_get_data(sb), bytes) == 0;
}

// Runs a line, telling the look-ahead of a tap first, as the window does.
void runLine(testing::SimSession& sim, LookAhead* lookAhead, const std::string& line)
{
    if (lookAhead && line.starts_with("tap "))
        lookAhead->noteTap(line.substr(4));
    sim(line);
}

// The screen after the case's step, painted cold: the look-ahead never ran.
void paintCold(const Case& c, StageImage& image)
{
    testing::SimSession sim;
    Renderer renderer;
    for (const auto& line : c.before)
        sim(line);
    image.paint(renderer, sim.stage());
    sim(c.step);
    image.paint(renderer, sim.stage());
}

struct Warm {
    std::size_t artMisses = 0;        // rasters the step's first paint had to make
    std::size_t blocksMade = 0;
    std::size_t bytesAdded = 0;       // raster memory it made or unpacked
};

// The same, with the look-ahead following the app and working for workBudgetMs
// (all it has, when unbounded) before the step, and each frame painted where it
// changed, as the window paints.
struct WarmRun {
    testing::SimSession sim;
    Renderer renderer;
    LookAhead lookAhead {renderer, scale};
    FrameDamage damage;

    Warm paint(const Case& c, StageImage& image, double workBudgetMs)
    {
        for (const auto& line : c.before) {
            runLine(sim, &lookAhead, line);
            image.paint(renderer, sim.stage(), damage);
            lookAhead.follow(sim.stage());
        }
        lookAhead.work(workBudgetMs, nullptr);
        const std::size_t misses = renderer.artRasters().misses();
        const std::size_t blocks = renderer.rasters().rasterCount();
        const std::size_t bytes = renderer.rasterBytes();
        runLine(sim, &lookAhead, c.step);
        image.paint(renderer, sim.stage(), damage);
        return {renderer.artRasters().misses() - misses, renderer.rasters().rasterCount() - blocks,
                renderer.rasterBytes() > bytes ? renderer.rasterBytes() - bytes : 0};
    }
};

Warm paintWarm(const Case& c, StageImage& image, double workBudgetMs)
{
    WarmRun run;
    return run.paint(c, image, workBudgetMs);
}

TEST(LookAhead, AShowingMadeAheadIsTheSamePixelsAsAColdOneAndRasterisesNothing)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StageImage cold(scale), warm(scale);
        paintCold(c, cold);
        const Warm made = paintWarm(c, warm, std::numeric_limits<double>::infinity());
        EXPECT_TRUE(samePixels(cold, warm));
        EXPECT_EQ(made.artMisses, 0u) << "the step's first showing rasterised drawings";
        EXPECT_EQ(made.blocksMade, 0u) << "the step's first showing laid out text blocks";
    }
}

// A first showing paints what was made ahead straight from its packed runs, writing
// no new memory (the page faults of a fresh raster were most of a first showing's
// time); idle time then unpacks it, and the frames after are the same pixels again.
TEST(LookAhead, AFirstShowingPaintsPackedRastersAsTheyAreAndIdleTimeUnpacksAllButFlatArt)
{
    std::size_t paintedPacked = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StageImage cold(scale), warm(scale), later(scale);
        paintCold(c, cold);
        WarmRun run;
        const Warm made = run.paint(c, warm, std::numeric_limits<double>::infinity());
        EXPECT_EQ(made.bytesAdded, 0u) << "the step's first showing unpacked or made rasters";
        // A step that keeps the ground and shows only small new rasters has none packed.
        if (!run.renderer.drewPacked())
            continue;
        ++paintedPacked;
        run.lookAhead.follow(run.sim.stage());
        run.lookAhead.work(std::numeric_limits<double>::infinity(), nullptr);
        EXPECT_FALSE(run.renderer.drewPacked());
        later.paint(run.renderer, run.sim.stage());
        EXPECT_TRUE(samePixels(cold, later));
        // Flat art (the grounds) stays packed on the screen; all else was unpacked.
        EXPECT_FALSE(run.renderer.unpackOne()) << "a later frame still paints lettering from packed runs";
    }
    // Entering another section shows another ground, packed ahead.
    EXPECT_GE(paintedPacked, 4u);
}

TEST(LookAhead, APageShownBeforeTheLookAheadFinishedIsStillRight)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StageImage cold(scale), partial(scale);
        paintCold(c, cold);
        paintWarm(c, partial, 5);
        EXPECT_TRUE(samePixels(cold, partial));
    }
}

TEST(LookAhead, InputStopsASliceAndAFinishedLookAheadAsksForNoMoreWork)
{
    testing::SimSession sim;
    Renderer renderer;
    LookAhead lookAhead(renderer, scale);
    sim("key back");
    sim("tick 17");
    StageImage image(scale);
    image.paint(renderer, sim.stage());
    lookAhead.follow(sim.stage());
    ASSERT_TRUE(lookAhead.hasWork());
    const std::size_t scoutsBefore = lookAhead.scoutsRun(), itemsBefore = lookAhead.itemsMade();
    EXPECT_TRUE(lookAhead.work(1000, [] { return true; }));
    EXPECT_EQ(lookAhead.scoutsRun(), scoutsBefore);
    EXPECT_EQ(lookAhead.itemsMade(), itemsBefore);

    EXPECT_FALSE(lookAhead.work(std::numeric_limits<double>::infinity(), nullptr));
    EXPECT_GT(lookAhead.scoutsRun(), 8u) << "a scout for each menu entry, the swipes and the page itself";
    // Nothing moved: following again plans nothing.
    lookAhead.follow(sim.stage());
    EXPECT_FALSE(lookAhead.hasWork());
}

// Making a raster needs it whole for a moment, and a card's shadow as much again
// in librsvg: the topic menu reaches five cards, each a 4 MB raster at this scale.
TEST(LookAhead, WhatOneStepReachesIsMadeOnceEveryScoutReportedLargestFirst)
{
    testing::SimSession sim;
    Renderer renderer;
    LookAhead lookAhead(renderer, scale);
    StageImage image(scale);
    for (const char* line : {"key back", "tick 17", "tap button_107", "tick 55"})
        sim(line);
    image.paint(renderer, sim.stage());
    lookAhead.follow(sim.stage());
    struct Step {
        std::size_t scouts, items, bytes;
    };
    std::vector<Step> steps {{lookAhead.scoutsRun(), lookAhead.itemsMade(), renderer.rasterBytes()}};
    for (bool more = true; more;) {
        int asked = 0;
        more = lookAhead.work(std::numeric_limits<double>::infinity(), [&asked] { return asked++ > 0; });
        steps.push_back({lookAhead.scoutsRun(), lookAhead.itemsMade(), renderer.rasterBytes()});
    }
    const std::size_t firstScouts = steps.front().scouts, lastScouts = steps.back().scouts;
    ASSERT_GT(lastScouts, firstScouts + 5) << "a scout for each topic, the swipes and the page itself";
    std::vector<std::size_t> made;   // bytes of each raster made after the last scout
    for (std::size_t i = 1; i < steps.size(); ++i) {
        if (steps[i].items == steps[i - 1].items)
            continue;
        EXPECT_TRUE(steps[i].scouts == firstScouts || steps[i].scouts == lastScouts)
            << "a raster was made after " << steps[i].scouts - firstScouts << " of "
            << lastScouts - firstScouts << " scouts";
        if (steps[i].scouts == lastScouts && steps[i].bytes > steps[i - 1].bytes)
            made.push_back(steps[i].bytes - steps[i - 1].bytes);
    }
    ASSERT_GE(made.size(), 10u);
    EXPECT_GT(made.front(), std::size_t {3} << 20) << "a card's panel comes first";
    EXPECT_EQ(made.front(), *std::max_element(made.begin(), made.end()));
    EXPECT_TRUE(std::is_sorted(made.begin(), made.begin() + 5, std::greater<>()))
        << "the cards' panels, one after the other, largest first";
}

}  // namespace
}  // namespace amud
