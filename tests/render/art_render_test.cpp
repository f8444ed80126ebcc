// SPDX-License-Identifier: MIT
// The renderer with a small set of fixture drawings (tests/render/fixtures),
// on the real app driven by amud-sim's driver, read back pixel by pixel: a
// button shows the group of its state, a clip's layer stands where its motion
// puts it on the current frame and keeps the document's stacking, a page's
// ground and letterbox colour are that page's, an alias draws its target, a
// mask reveals its parent, and a second paint only composites cached rasters.
#include "app/button.hpp"
#include "app/stage.hpp"
#include "render/renderer.hpp"
#include "render/shot.hpp"
#include "tests/menus/sim_session.hpp"

#include <cairo-pdf.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace amud {
namespace {

const art::ArtFiles& fixtures()
{
    static const art::ArtFiles files = [] {
        auto read = art::ArtFiles::fromFolder(AMUD_ART_FIXTURE_DIR);
        EXPECT_TRUE(read) << describe(read.errors);
        return read ? std::move(*read) : art::ArtFiles();
    }();
    return files;
}

// The screen at a scale, read at stage points.
class Screen : public StageImage {
public:
    explicit Screen(double scale = 1) : StageImage(scale), scale_(scale) {}

    // The colour at a stage point, 0xrrggbb.
    unsigned at(double x, double y) const
    {
        return pixel(static_cast<int>(std::floor(x * scale_)), static_cast<int>(std::floor(y * scale_)));
    }

private:
    double scale_;
};

TEST(ArtRender, AButtonShowsTheGroupOfItsState)
{
    for (const double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        testing::SimSession sim;
        Renderer renderer(fixtures());
        Screen screen(scale);
        const Button* skip = sim.pages().control("button_112");
        ASSERT_NE(skip, nullptr);
        const Point centre = skip->stageHitArea().centre();
        struct Row {
            const char* event;
            std::function<void()> act;
            unsigned colour;
        };
        const Row rows[] = {
            {"at rest", [&] { sim("tick"); }, 0xff0000},
            // Over is for a hovering mouse: only its group is drawn then.
            {"hovered", [&] { sim.stage().pointerMove(centre); }, 0x00ff00},
            {"pressed", [&] { sim("press button_112"); }, 0x0000ff},
        };
        for (const Row& row : rows) {
            SCOPED_TRACE(row.event);
            row.act();
            screen.paint(renderer, sim.stage());
            EXPECT_EQ(screen.at(centre.x, centre.y), row.colour);
            EXPECT_EQ(screen.at(centre.x - 64, centre.y - 27), row.colour) << "the drawing fills the hit area";
        }
    }
}

TEST(ArtRender, ALayerMovesWithItsMotionAndKeepsItsStacking)
{
    testing::SimSession sim;
    Renderer renderer(fixtures());
    Screen screen;
    // The first intro stage stands at (0, 60); its dot runs 10 units a frame.
    sim("tick 5");  // frame 6: the dot at x 50..70
    screen.paint(renderer, sim.stage());
    EXPECT_EQ(screen.at(60, 70), 0xffff00u);
    EXPECT_EQ(screen.at(45, 70), 0x123456u) << "the ground shows where the dot has left";
    EXPECT_EQ(screen.at(20, 680), 0xffffffu) << "the still part, painted with a gradient the moving layer holds";
    sim("tick 5");  // frame 11: under the still cover, which the document puts above it
    screen.paint(renderer, sim.stage());
    EXPECT_EQ(screen.at(110, 70), 0x00ff00u);
    EXPECT_EQ(screen.at(60, 70), 0x123456u);
}

TEST(ArtRender, GroundAndLetterboxArePerPage)
{
    testing::SimSession sim;
    Renderer renderer(fixtures());
    Screen screen;
    screen.paint(renderer, sim.stage());
    EXPECT_EQ(screen.at(470, 10), 0x123456u);
    EXPECT_EQ(renderer.letterboxRgb(sim.stage()), 0x654321u);
    // The main menu's page has no ground among the fixtures: the plain background.
    sim.show("main");
    screen.paint(renderer, sim.stage());
    EXPECT_EQ(screen.at(470, 10), 0x1e2a3au);
    EXPECT_EQ(renderer.letterboxRgb(sim.stage()), backgroundRgb);
}

TEST(ArtRender, TheLetterboxIsFilledWithThePagesColour)
{
    testing::SimSession sim;
    Renderer renderer(fixtures());
    // A window wider than the stage's shape: margins left and right.
    StageImage window(700, 800);
    window.paint(renderer, sim.stage());
    EXPECT_EQ(window.pixel(5, 400), 0x654321u);
    EXPECT_EQ(window.pixel(694, 400), 0x654321u);
    EXPECT_EQ(window.pixel(350, 5), 0x123456u) << "the stage itself shows its ground";
}

TEST(ArtRender, AnAliasDrawsTheDrawingItNames)
{
    testing::SimSession sim;
    Renderer renderer(fixtures());
    Screen screen;
    screen.paint(renderer, sim.stage());
    // The short title's lettering stands at (48.95, 280) on the stage.
    EXPECT_EQ(screen.at(240, 340), 0x00ffffu);
}

TEST(ArtRender, AMaskRevealsItsParentFrameByFrame)
{
    testing::SimSession sim;
    Renderer renderer(fixtures());
    Screen screen;
    sim.show("main");  // the title reveal stands at (20, 90), its mask at frame 1
    screen.paint(renderer, sim.stage());
    EXPECT_NE(screen.at(120, 130), 0xff00ffu) << "frame 1 reveals nothing";
    sim("tick 25");  // frame 26: the left half is unveiled
    screen.paint(renderer, sim.stage());
    EXPECT_EQ(screen.at(120, 130), 0xff00ffu);
    EXPECT_NE(screen.at(320, 130), 0xff00ffu);
    sim("tick 24");  // frame 50: all of it
    screen.paint(renderer, sim.stage());
    EXPECT_EQ(screen.at(320, 130), 0xff00ffu);
    EXPECT_NE(screen.at(25, 95), 0xff00ffu) << "outside the mask's drawing nothing shows";
}

TEST(ArtRender, ASecondPaintOnlyCompositesCachedRasters)
{
    testing::SimSession sim;
    Renderer renderer(fixtures());
    Screen screen;
    sim("tick 5");
    screen.paint(renderer, sim.stage());
    const std::size_t made = renderer.artRasters().misses();
    EXPECT_GT(made, 0u);
    const std::size_t hits = renderer.artRasters().hits();
    sim("tick");  // the dot moves; its raster is the same
    screen.paint(renderer, sim.stage());
    EXPECT_EQ(renderer.artRasters().misses(), made);
    EXPECT_GE(renderer.artRasters().hits(), hits + made);
    // Another scale makes rasters of its own.
    Screen dense(2);
    dense.paint(renderer, sim.stage());
    EXPECT_GT(renderer.artRasters().misses(), made);
}

TEST(ArtRender, APdfGetsVectorsNotRasters)
{
    testing::SimSession sim;
    Renderer renderer(fixtures());
    sim("tick 5");
    std::string pdf;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(
        [](void* closure, const unsigned char* data, unsigned int length) {
            static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
            return CAIRO_STATUS_SUCCESS;
        },
        &pdf, 480, 800);
    cairo_t* cr = cairo_create(surface);
    renderer.paint(cr, sim.stage());
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    EXPECT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(surface);
    EXPECT_EQ(renderer.artRasters().misses(), 0u) << "drawings go to a PDF as vectors";
    EXPECT_GT(pdf.size(), 1000u);
    // The ground's colour is a fill operator in the page's content, not an image.
    EXPECT_EQ(pdf.find("/Subtype /Image"), std::string::npos);
}

}  // namespace
}  // namespace amud
