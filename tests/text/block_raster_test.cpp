// SPDX-License-Identifier: MIT
// Rasters of text blocks: made once per block and device scale, made at device pixels,
// blitted pixel for pixel, and drawn in the block's stored colours (here the pixels are
// the behaviour: the topic caption's glyph and highlight colours).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <cairo.h>

#include "tests/text/sample_content.hpp"
#include "text/block_raster.hpp"
#include "text/text_content.hpp"

namespace amud::text {
namespace {

using amud::testing::sampleBlock;

// Reads one pixel of an ARGB32 surface as a native-endian word: alpha in the top byte, then red,
// green and blue, each multiplied by alpha. So >> 24 gives coverage, and an opaque colour reads as
// 0xFF000000 | rgb. There is no bounds check: x and y must lie inside the surface.
std::uint32_t pixelAt(cairo_surface_t* surface, int x, int y)
{
    // Cairo may hold back drawing, so a flush must come before its pixel memory is read directly.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Rows lie stride bytes apart, which may be more than width * 4.
    return *reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(surface) + x * 4);
}

// Counts opaque pixels of exactly the colour rgb.
int countOpaque(cairo_surface_t* surface, Rgb rgb)
{
    // Antialiased edge pixels have alpha below 255 and are left out, so the count covers glyph
    // interiors and solid fills.
    int count = 0;
    for (int y = 0; y < cairo_image_surface_get_height(surface); ++y)
        for (int x = 0; x < cairo_image_surface_get_width(surface); ++x)
            if (pixelAt(surface, x, y) == (0xFF000000u | rgb)) ++count;
    return count;
}

class Raster : public ::testing::Test {
protected:
    // Must stay declared before cache_, which is built from *engine_ and has to be destroyed
    // first.
    std::unique_ptr<TextEngine> engine_ = createPangoEngine(Faces::embedded());
    // Room for three rasters. The eviction tests below depend on this number, and each test starts
    // with an empty cache.
    BlockRasterCache cache_ { *engine_, 3 };
};

TEST_F(Raster, IsMadeAtDevicePixelsAndCoversTheInk)
{
    const TextBlock& caption = sampleBlock("topic_route_info_up");
    for (double scale : { 1.0, 2.0, 3.5 }) {
        SCOPED_TRACE(scale);
        const BlockRaster& raster = cache_.raster(caption, scale);
        ASSERT_NE(raster.surface, nullptr);
        EXPECT_EQ(cairo_image_surface_get_format(raster.surface), CAIRO_FORMAT_ARGB32);
        // Origin and ink are in block units while pixelWidth and pixelHeight are device pixels,
        // hence the division by scale below.
        const Rect ink = raster.geometry.inkBounds();
        EXPECT_LE(raster.originX, ink.x);
        EXPECT_LE(raster.originY, ink.y);
        EXPECT_GE(raster.originX + raster.pixelWidth / scale, ink.right());
        EXPECT_GE(raster.originY + raster.pixelHeight / scale, ink.bottom());
        // Bounds the waste around the ink: at scale 2, ink 100 units wide must give fewer than 204
        // pixels.
        EXPECT_LT(raster.pixelWidth, (ink.width + 2) * scale);
        // The origin is on a whole device pixel.
        EXPECT_DOUBLE_EQ(raster.originX * scale, std::round(raster.originX * scale));
        EXPECT_EQ(raster.bytes(), static_cast<std::size_t>(cairo_image_surface_get_stride(raster.surface)) * raster.pixelHeight);
    }
    // The width is copied out before the next lookup. Rounding to whole pixels at each scale keeps
    // the ratio from being exactly two, so 2 pixels of difference are allowed.
    const double single = cache_.raster(caption, 1).pixelWidth;
    EXPECT_NEAR(cache_.raster(caption, 2).pixelWidth, 2 * single, 2);
}

TEST_F(Raster, IsCachedPerNameAndScaleAndEvictsTheLeastRecentlyUsed)
{
    const BlockRaster& first = cache_.raster(sampleBlock("about_heading"), 2);
    // The surface pointer serves as the raster's identity: a cache hit gives the same pointer
    // back.
    cairo_surface_t* surface = first.surface;
    EXPECT_EQ(cache_.raster(sampleBlock("about_heading"), 2).surface, surface);
    EXPECT_NE(cache_.raster(sampleBlock("about_heading"), 1).surface, surface);
    EXPECT_EQ(cache_.rasterCount(), 2u);

    // Fills the cache. From oldest to newest it now holds the heading at 2, the heading at 1 and
    // this tab.
    cache_.raster(sampleBlock("tab_part_three"), 2);
    cache_.raster(sampleBlock("about_heading"), 2);          // used again: now the newest
    cache_.raster(sampleBlock("tip_last_pillar"), 2);        // over capacity: drops heading at scale 1
    EXPECT_EQ(cache_.rasterCount(), 3u);
    // The heading at scale 2 was made first, so it survives only because a hit counts as a use.
    EXPECT_EQ(cache_.raster(sampleBlock("about_heading"), 2).surface, surface);

    // The three rasters left are exactly these, all at scale 2, so the lookups hit, evict nothing
    // and add up to the whole cache.
    std::size_t sum = 0;
    for (auto name : { "about_heading", "tab_part_three", "tip_last_pillar" })
        sum += cache_.raster(sampleBlock(name), 2).bytes();
    EXPECT_EQ(cache_.memoryBytes(), sum);
    EXPECT_GT(sum, 0u);
}

// A raster keeps no layout: a block whose raster was evicted is laid out again,
// to the very same geometry and pixels, at each scale.
TEST_F(Raster, AnEvictedBlockIsLaidOutAgainToTheSamePixels)
{
    // Copies the bytes, row padding included, so the comparison needs nothing from the first
    // surface after its eviction.
    const auto pixelsOf = [](const BlockRaster& raster) {
        cairo_surface_flush(raster.surface);
        const unsigned char* data = cairo_image_surface_get_data(raster.surface);
        return std::vector<unsigned char>(data, data + raster.bytes());
    };
    for (const char* name : { "about_heading", "tab_part_three", "topic_route_info_up" })
        for (double scale : { 1.0, 2.0 }) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(scale));
            const BlockRaster& first = cache_.raster(sampleBlock(name), scale);
            ASSERT_NE(first.surface, nullptr);
            // Everything needed from first is taken here, because the reference must not be used
            // once the raster is evicted.
            const auto pixels = pixelsOf(first);
            const Rect ink = first.geometry.inkBounds();
            const int lines = first.geometry.shownLineCount;
            const int width = first.pixelWidth, height = first.pixelHeight;
            // Three other rasters: the capacity of three evicts the first.
            for (double other : { 1.5, 2.5, 3.0 })
                cache_.raster(sampleBlock(name), other);
            // The scales in between never equal 1 or 2, so this lookup misses and has to build the
            // raster anew.
            const BlockRaster& again = cache_.raster(sampleBlock(name), scale);
            EXPECT_EQ(again.pixelWidth, width);
            EXPECT_EQ(again.pixelHeight, height);
            EXPECT_EQ(again.geometry.shownLineCount, lines);
            EXPECT_EQ(again.geometry.inkBounds().x, ink.x);
            EXPECT_EQ(again.geometry.inkBounds().bottom(), ink.bottom());
            EXPECT_TRUE(pixelsOf(again) == pixels);
        }
}

TEST_F(Raster, DrawBlockLandsPixelForPixel)
{
    const TextBlock& heading = sampleBlock("about_heading");
    const double scale = 2;
    const BlockRaster& raster = cache_.raster(heading, scale);
    // A new image surface starts fully transparent. The drawn raster must fit inside 400 × 200
    // device pixels, since pixelAt reads without a bounds check.
    cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 400, 200);
    cairo_t* cr = cairo_create(screen);
    cairo_scale(cr, scale, scale);
    // The position is off the pixel grid on purpose: 10.3 and 20.2 at scale 2 are 20.6 and 40.4
    // device pixels, so an unrounded blit would blur.
    cache_.drawBlock(cr, heading, 10.3, 20.2, scale);
    cairo_destroy(cr);

    // originX * scale is a whole number, so rounding the sum only snaps the position: with an
    // origin of 1.5, 11.8 * 2 = 23.6 becomes 24.
    const int left = static_cast<int>(std::lround((10.3 + raster.originX) * scale));
    const int top = static_cast<int>(std::lround((20.2 + raster.originY) * scale));
    // inked keeps the test from passing on an empty raster, where nothing could differ.
    int differing = 0, inked = 0;
    for (int y = 0; y < raster.pixelHeight; ++y)
        for (int x = 0; x < raster.pixelWidth; ++x) {
            const std::uint32_t source = pixelAt(raster.surface, x, y);
            if (source >> 24) ++inked;
            // Transparent pixels are compared too. Drawing over a clear surface leaves the source
            // values unchanged, so exact equality holds.
            if (pixelAt(screen, left + x, top + y) != source) ++differing;
        }
    cairo_surface_destroy(screen);
    EXPECT_GT(inked, 100);
    EXPECT_EQ(differing, 0);
}

TEST_F(Raster, TopicCaptionGlyphsChangeColourWhileTheHighlightStays)
{
    // other is the glyph colour of the opposite state, which must not appear even once as an
    // opaque pixel.
    struct Case { const char* block; Rgb glyphs; Rgb other; };
    const Case cases[] = {
        { "topic_route_info_up", 0xffff99, 0xffffff },
        { "topic_route_info_down", 0xffffff, 0xffff99 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        const BlockRaster& raster = cache_.raster(sampleBlock(c.block), 2);
        EXPECT_GT(countOpaque(raster.surface, c.glyphs), 500);
        EXPECT_EQ(countOpaque(raster.surface, c.other), 0);
        // The highlight is a filled area behind the glyphs, so its minimum is ten times theirs,
        // and the same in both states. The minimums are for scale 2.
        EXPECT_GT(countOpaque(raster.surface, 0x990000), 5000);
    }
}

TEST_F(Raster, VerticalTabIsDrawnWhereItsGeometrySaysAlongTheTab)
{
    const TextBlock& tab = sampleBlock("tab_part_three");
    const double scale = 2;
    const BlockRaster& raster = cache_.raster(tab, scale);
    ASSERT_NE(raster.surface, nullptr);
    const Rect ink = raster.geometry.inkBounds();
    int inside = 0, outside = 0;
    for (int y = 0; y < raster.pixelHeight; ++y)
        for (int x = 0; x < raster.pixelWidth; ++x) {
            // Pixels less than about half covered are skipped, so faint antialiased fringes do not
            // count as ink.
            if ((pixelAt(raster.surface, x, y) >> 24) < 128) continue;
            // Takes the pixel's centre back to block units: at scale 2, x = 3 lies (3 + 0.5) / 2 =
            // 1.75 units right of the origin.
            const double stageX = raster.originX + (x + 0.5) / scale, stageY = raster.originY + (y + 0.5) / scale;
            const bool within = stageX >= ink.x - 1 && stageX <= ink.right() + 1 && stageY >= ink.y - 1
                && stageY <= ink.bottom() + 1;
            // The conditional yields the variable itself, so the increment lands on whichever
            // counter was chosen.
            ++(within ? inside : outside);
        }
    EXPECT_GT(inside, 1000);
    EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace amud::text
