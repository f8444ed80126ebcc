// SPDX-License-Identifier: MIT
// The drawings' raster cache: a raster is made once per piece and scale, the
// least recently used go first once the budget is passed, and nothing the
// current paint has used is evicted, however small the budget (a dense
// screen's page may pass it alone; evicting would rasterise every frame).
#include "render/art_raster_cache.hpp"

#include <gtest/gtest.h>

namespace amud::art {
namespace {

struct Pieces {
    ArtFiles files;
    std::unique_ptr<Drawing> drawing;

    Pieces()
    {
        std::string error;
        auto read = ArtFiles::fromFolder(AMUD_ART_FIXTURE_DIR, error);
        EXPECT_TRUE(read) << error;
        files = std::move(*read);
        drawing = Drawing::create(*files.find("Symbol177_1.svg"), files, false, error);
        EXPECT_TRUE(drawing) << error;
    }
    const DrawingPiece& operator[](std::size_t i) const { return drawing->pieces().at(i); }
};

TEST(ArtRasterCache, AStillPieceAndItsMovingLayersArePiecesOfTheirOwn)
{
    Pieces p;
    // The still square, the moving dot, the still cover above it: three pieces in order.
    ASSERT_EQ(p.drawing->pieces().size(), 3u);
    EXPECT_EQ(p[0].role, DrawingPiece::Role::Still);
    EXPECT_EQ(p[1].layerId, "#dot");
    EXPECT_EQ(p[2].role, DrawingPiece::Role::Still);
    EXPECT_NEAR(p[1].ink.width, 20, 1e-6);
}

TEST(ArtRasterCache, NothingTheCurrentPaintUsedIsEvicted)
{
    Pieces p;
    ArtRasterCache cache(1);  // a budget smaller than any raster
    cache.beginPaint();
    for (std::size_t i = 0; i < 3; ++i)
        cache.raster(*p.drawing, p[i], 2);
    EXPECT_EQ(cache.rasterCount(), 3u) << "one paint's rasters all stay";
    // The same frame again: all cached.
    cache.beginPaint();
    for (std::size_t i = 0; i < 3; ++i)
        cache.raster(*p.drawing, p[i], 2);
    EXPECT_EQ(cache.misses(), 3u);
    EXPECT_EQ(cache.hits(), 3u);
    // A paint that uses only the first piece and a new scale: the others go.
    cache.beginPaint();
    cache.raster(*p.drawing, p[0], 2);
    cache.raster(*p.drawing, p[0], 1);
    EXPECT_EQ(cache.rasterCount(), 2u);
    EXPECT_EQ(cache.misses(), 4u);
    cache.raster(*p.drawing, p[0], 2);
    EXPECT_EQ(cache.misses(), 4u) << "the raster the paint used is still there";
}

TEST(ArtRasterCache, ARasterCoversTheInkInDevicePixels)
{
    Pieces p;
    ArtRasterCache cache(64u << 20);
    cache.beginPaint();
    const ArtRaster& dot = cache.raster(*p.drawing, p[1], 2);
    EXPECT_EQ(dot.pixelWidth, 40);
    EXPECT_EQ(dot.pixelHeight, 40);
    EXPECT_EQ(dot.pixelX, 0);
    const ArtRaster& square = cache.raster(*p.drawing, p[0], 1.5);
    EXPECT_EQ(square.pixelX, 0);
    EXPECT_EQ(square.pixelY, 900);
    EXPECT_EQ(square.pixelWidth, 60);
}

}  // namespace
}  // namespace amud::art
