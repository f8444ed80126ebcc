// SPDX-License-Identifier: MIT
// A resampled raster painted only where its ink can reach: the boxes hold every
// pixel that is not transparent, and a paint clipped to them is every byte the
// paint cairo makes of the whole raster, at zooms in and out, at fractional
// places, faded or not, on targets with and without alpha, under no clip, a
// clip holding the raster and one cutting through it.
#include "render/art_files.hpp"
#include "render/art_painter.hpp"
#include "render/art_raster_cache.hpp"
#include "render/drawing.hpp"

#include "tests/render/test_surfaces.hpp"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace amud::art {
namespace {

// Never gives a transparent pixel: alpha is 255 a third of the time, else 1 to 255. So every pixel
// of an inked rectangle is a non-zero word, which is what the ink box test looks for.
std::uint32_t randomPixel(std::mt19937& random)
{
    const std::uint32_t alpha = random() % 3 == 0 ? 255 : 1 + random() % 255;
    // Each channel is drawn from 0 up to alpha, since ARGB32 is premultiplied and a colour above
    // its alpha would be no valid pixel: alpha 1 allows only 0 or 1.
    auto channel = [&] { return static_cast<std::uint32_t>(random() % (alpha + 1)); };
    return alpha << 24 | channel() << 16 | channel() << 8 | channel();
}

// Mostly transparent, like a row of pillars: a few inked rectangles, one of
// them a single pixel, and ink in two corners, where resampling reads past the
// raster's edge.
cairo_surface_t* sparseRaster(int width, int height, std::mt19937& random)
{
    // A new image surface starts fully transparent, so all outside the rectangles below stays zero
    // without being written.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_surface_flush(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    // The right and bottom edges are exclusive: {140, 70, 141, 71} is one pixel. Together the
    // seven hold 6,754 pixels, about an eighth of a 320 × 170 raster. The fixed coordinates need a
    // raster of at least 300 × 150, as the loop writes without checking bounds.
    const PixelBox inked[] = {{0, 0, 3, 5},          {20, 10, 38, 150}, {90, 40, 97, 120}, {140, 70, 141, 71},
                              {200, 5, 230, 60},     {250, 100, 300, 140}, {width - 4, height - 2, width, height}};
    for (const PixelBox& box : inked) {
        for (int y = box.y0; y < box.y1; ++y) {
            for (int x = box.x0; x < box.x1; ++x)
                reinterpret_cast<std::uint32_t*>(data + y * stride)[x] = randomPixel(random);
        }
    }
    // The pixels were written behind cairo's back, so it must be told before the surface serves as
    // a source.
    cairo_surface_mark_dirty(surface);
    return surface;
}

using testing::copyOf;
using testing::randomTarget;
using testing::sameBytes;

TEST(InkClip, TheInkBoxesHoldEveryPixelThatIsNotTransparent)
{
    std::mt19937 random(7);
    cairo_surface_t* surface = sparseRaster(320, 170, random);
    const std::vector<PixelBox> boxes = inkBoxes(surface);
    ASSERT_FALSE(boxes.empty());
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    long long area = 0;
    for (const PixelBox& box : boxes)
        area += box.area();
    // Without this bound one box around the whole raster would pass the check below. The boxes may
    // hold some clear pixels, but fewer than 27,200 in all.
    EXPECT_LT(area, 320LL * 170 / 2);
    for (int y = 0; y < 170; ++y) {
        for (int x = 0; x < 320; ++x) {
            if (reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] == 0)
                continue;
            bool held = false;
            for (const PixelBox& box : boxes)
                held = held || (x >= box.x0 && x < box.x1 && y >= box.y0 && y < box.y1);
            ASSERT_TRUE(held) << "pixel " << x << "," << y;
        }
    }
    cairo_surface_destroy(surface);

    // Mostly ink: no boxes, the raster is painted whole.
    cairo_surface_t* full = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 64);
    cairo_t* cr = cairo_create(full);
    // 60 of 64 columns are inked, some 94 percent. An empty list therefore doesn't mean a blank
    // raster, and a caller must not skip the paint for it.
    cairo_rectangle(cr, 0, 0, 60, 64);
    cairo_set_source_rgba(cr, 0.2, 0.4, 0.6, 0.5);
    cairo_fill(cr);
    cairo_destroy(cr);
    EXPECT_TRUE(inkBoxes(full).empty());
    cairo_surface_destroy(full);
}

// The intro's rows of pillars zoom and are mostly clear sky: their raster has
// ink boxes; the halo, which only fades, is copied and needs none.
TEST(InkClip, APieceThatZoomsKnowsWhereItsInkLies)
{
    const ArtFiles& files = ArtFiles::embedded();
    auto created = Drawing::create(*files.find("Symbol182_7.svg"), files, false);
    ASSERT_TRUE(created) << describe(created.errors);
    ArtRasterCache cache(64 << 20);
    int seen = 0;
    for (const DrawingPiece& piece : (*created)->pieces()) {
        if (piece.layerId == "#rows" || piece.layerId == "#halo") {
            ++seen;
            const ArtRaster& raster = cache.raster(**created, piece, 2);
            // Checks both ways at once: the halo must have no boxes and the rows must have some.
            EXPECT_EQ(raster.ink.empty(), piece.layerId == "#halo") << piece.layerId;
        }
    }
    // Were a layer renamed or missing, the loop would check less and still pass; the count catches
    // that.
    EXPECT_EQ(seen, 2);
}

// Paints the same raster twice onto equal targets, once clipped to the ink and once not, and
// compares all bytes, over 2 formats, 2 alphas, 5 zooms, 3 places and 4 clips: 240 pairs.
TEST(InkClip, APaintClippedToTheInkIsTheWholePaintsVeryBytes)
{
    constexpr int targetWidth = 520, targetHeight = 400;
    std::mt19937 random(11);
    ArtRaster raster;
    raster.surface = sparseRaster(320, 170, random);
    // A negative offset starts the raster left of the origin, so at place 0 the target's edge cuts
    // it as well.
    raster.pixelX = -7;
    raster.pixelY = 13;
    raster.pixelWidth = 320;
    raster.pixelHeight = 170;
    raster.ink = inkBoxes(raster.surface);
    ASSERT_FALSE(raster.ink.empty());
    struct Clip {
        const char* name;
        PixelBox box;   // empty: none
        bool clipsToInk;
    };
    // The last clip ends at row 16, while the raster's top lies at 13 × zoom plus the place: 9.49
    // at zoom 0.73 and place 0, so under seven rows meet, and 43.91 at zoom 2 and place 17.91, so
    // none do.
    const Clip clips[] = {
        {"no clip", {}, true},
        {"a clip holding the raster", {3, 2, 510, 395}, true},
        {"a clip cutting through it", {60, 40, 230, 180}, true},
        {"a clip meeting it in a sliver", {0, 0, 520, 16}, false},
    };
    const double zooms[] = {1.007, 1.29, 1.4771, 0.73, 2.0};
    const double places[][2] = {{0, 0}, {10.25, 3.5}, {31.37, 17.91}};
    int clipped = 0;
    for (const cairo_format_t format : {CAIRO_FORMAT_RGB24, CAIRO_FORMAT_ARGB32}) {
        for (const double alpha : {1.0, 0.6}) {
            for (const double zoom : zooms) {
                for (const auto& place : places) {
                    for (const Clip& clip : clips) {
                        SCOPED_TRACE(std::string(clip.name) + ", zoom " + std::to_string(zoom) + " at "
                                     + std::to_string(place[0]) + "," + std::to_string(place[1]) + ", alpha "
                                     + std::to_string(alpha) + (format == CAIRO_FORMAT_RGB24 ? ", RGB24" : ", ARGB32"));
                        // Noise beneath makes a pixel wrongly left out or blended differently show
                        // up, which a blank target could hide.
                        cairo_surface_t* target = randomTarget(format, targetWidth, targetHeight, random);
                        cairo_surface_t* expected = copyOf(target);
                        auto paint = [&](cairo_surface_t* surface, bool toInk) {
                            cairo_t* cr = cairo_create(surface);
                            // Clipped before the translate and scale, so the box is in target
                            // pixels whatever the zoom.
                            if (!clip.box.isEmpty()) {
                                cairo_rectangle(cr, clip.box.x0, clip.box.y0, clip.box.x1 - clip.box.x0,
                                                clip.box.y1 - clip.box.y0);
                                cairo_clip(cr);
                            }
                            cairo_translate(cr, place[0], place[1]);
                            cairo_scale(cr, zoom, zoom);
                            cairo_set_source_surface(cr, raster.surface, raster.pixelX, raster.pixelY);
                            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
                            if (toInk) {
                                // Comes after the transform, the source and the outer clip are
                                // set, and before the paint it has to narrow.
                                clipToInk(cr, raster);
                                cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
                                // The outer clip alone is at most one rectangle, so more than two
                                // can only come from the ink boxes. The list is destroyed whatever
                                // its status.
                                const bool byInk = list->status == CAIRO_STATUS_SUCCESS && list->num_rectangles > 2;
                                cairo_rectangle_list_destroy(list);
                                EXPECT_EQ(byInk, clip.clipsToInk);
                                clipped += byInk;
                            }
                            if (alpha >= 1)
                                cairo_paint(cr);
                            else
                                cairo_paint_with_alpha(cr, alpha);
                            cairo_destroy(cr);
                            cairo_surface_flush(surface);
                        };
                        paint(expected, false);
                        paint(target, true);
                        EXPECT_TRUE(sameBytes(target, expected));
                        cairo_surface_destroy(expected);
                        cairo_surface_destroy(target);
                    }
                }
            }
        }
    }
    // With every expectation above met, this is 180: three of the four clips in each of 60
    // settings.
    EXPECT_GT(clipped, 0);
    cairo_surface_destroy(raster.surface);
}

}  // namespace
}  // namespace amud::art
