// SPDX-License-Identifier: MIT
// The drawings' raster cache: a raster is made once per piece and scale, the
// least recently used go first once the budget is passed, and nothing the
// current paint has used is evicted, however small the budget (a dense
// screen's page may pass it alone; evicting would rasterise every frame).
#include "render/art_raster_cache.hpp"

#include "render/art_library.hpp"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace amud::art {
namespace {

struct Pieces {
    ArtFiles files;
    std::unique_ptr<Drawing> drawing;

    Pieces()
    {
        auto read = ArtFiles::fromFolder(AMUD_ART_FIXTURE_DIR);
        EXPECT_TRUE(read) << describe(read.errors);
        files = std::move(*read);
        auto created = Drawing::create(*files.find("Symbol177_1.svg"), files, false);
        EXPECT_TRUE(created) << describe(created.errors);
        drawing = std::move(*created);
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

// Grounds packed small are kept past the budget, the most recently used of them:
// coming back to a page often shown must not make its full-stage ground again.
TEST(ArtRasterCache, TheLatestPackedGroundsOutliveTheBudget)
{
    constexpr int kept = ArtRasterCache::packedGroundsKept;
    constexpr int grounds = kept + 2;
    std::vector<std::pair<std::string, std::string>> texts;
    for (int i = 0; i < grounds; ++i)
        texts.push_back({"ground-" + std::to_string(i) + ".svg",
                         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"480\" height=\"800\" viewBox=\"0 0 480 800\">"
                         "<rect width=\"480\" height=\"800\" fill=\"#1234" + std::to_string(10 + i) + "\"/></svg>"});
    const ArtFiles files = ArtFiles::fromTexts(texts);
    std::vector<std::unique_ptr<Drawing>> drawings;
    for (const auto& [name, text] : texts) {
        auto created = Drawing::create(*files.find(name), files, false);
        ASSERT_TRUE(created) << describe(created.errors);
        drawings.push_back(std::move(*created));
    }
    Pieces p;
    ArtRasterCache cache(1);
    for (const auto& ground : drawings) {
        cache.beginAim();
        cache.prefetch(*ground, ground->pieces().at(0), 1);
        cache.prefetch(*p.drawing, p[0], 1);   // a raster with alpha, which is never spared
        while (cache.packOne()) {
        }
        cache.trim();
    }
    // The latest aim's two, and the grounds kept before it.
    EXPECT_EQ(cache.rasterCount(), std::size_t(kept) + 1);
    cache.beginAim();
    const std::size_t misses = cache.misses();
    for (int i = grounds - kept; i < grounds; ++i)
        cache.prefetch(*drawings[i], drawings[i]->pieces().at(0), 1);
    EXPECT_EQ(cache.misses(), misses) << "the latest grounds are kept";
    cache.prefetch(*drawings[1], drawings[1]->pieces().at(0), 1);
    EXPECT_EQ(cache.misses(), misses + 1) << "an older one is not";
}

// The drawing of a ground kept packed stays parsed when the drawings long unused go,
// so that its raster is found again; the others go, and their rasters with them.
TEST(ArtRasterCache, AKeptGroundKeepsItsDrawing)
{
    const ArtFiles files = ArtFiles::fromTexts(
        {{"flat.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="480" height="800" viewBox="0 0 480 800"><rect width="480" height="800" fill="#203040"/></svg>)"},
         {"dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40"><circle cx="20" cy="20" r="15" fill="#d9a520"/></svg>)"}});
    ArtLibrary library(files);
    ArtRasterCache cache(1);
    const Drawing* flat = library.drawing("flat", DrawingKind::Plain);
    const Drawing* dot = library.drawing("dot", DrawingKind::Plain);
    ASSERT_TRUE(flat && dot);
    cache.beginAim();
    cache.prefetch(*flat, flat->pieces().at(0), 1);
    cache.prefetch(*dot, dot->pieces().at(0), 1);
    while (cache.packOne()) {
    }
    library.beginEpoch();
    cache.beginAim();
    cache.trim();
    EXPECT_TRUE(cache.keepsPackedGround(*flat));
    EXPECT_FALSE(cache.keepsPackedGround(*dot));
    const std::size_t released = library.releaseUnused(
        0, [&cache](const Drawing& drawing) { cache.forget(drawing); },
        [&cache](const Drawing& drawing) { return cache.keepsPackedGround(drawing); });
    EXPECT_EQ(released, 1u);
    EXPECT_EQ(library.parsedCount(), 1u);
    EXPECT_EQ(cache.rasterCount(), 1u);
    const std::size_t misses = cache.misses();
    EXPECT_EQ(library.drawing("flat", DrawingKind::Plain), flat) << "not parsed again";
    cache.prefetch(*flat, flat->pieces().at(0), 1);
    EXPECT_EQ(cache.misses(), misses);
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

// librsvg reports the ink of a rule like the intro's from the drawing's
// origin; its raster keeps only the pixels that have ink, and put back where
// it stands it paints exactly what drawing it straight from its vectors does.
TEST(ArtRasterCache, ARasterKeepsOnlyItsInkedPixelsAndPaintsTheSame)
{
    const ArtFiles files = ArtFiles::fromTexts({{"rule.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="480" height="640" viewBox="0 0 480 640">
  <g>
    <path d="M138 160 H454" stroke="#d9a520" stroke-width="2" stroke-linecap="round"/>
    <path d="M130 160 l5 -5 l5 5 l-5 5 Z M462 160 l-5 -5 l-5 5 l5 5 Z" fill="#d9a520"/>
    <circle cx="296" cy="160" r="3" fill="#f2e4c2"/>
  </g>
</svg>)"}});
    auto created = Drawing::create(*files.find("rule.svg"), files, false);
    ASSERT_TRUE(created) << describe(created.errors);
    const auto drawing = std::move(*created);
    ASSERT_EQ(drawing->pieces().size(), 1u);
    const DrawingPiece& rule = drawing->pieces()[0];
    ArtRasterCache cache(64u << 20);
    cache.beginPaint();
    const ArtRaster& raster = cache.raster(*drawing, rule, 2);
    ASSERT_TRUE(raster.surface);
    EXPECT_EQ(raster.pixelX, 260);
    EXPECT_EQ(raster.pixelY, 310);
    EXPECT_EQ(raster.pixelWidth, 664);
    EXPECT_EQ(raster.pixelHeight, 20);

    const auto image = [] { return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 960, 1280); };
    cairo_surface_t* drawn = image();
    cairo_t* cr = cairo_create(drawn);
    cairo_scale(cr, 2, 2);
    renderPiece(cr, *drawing, rule);
    cairo_destroy(cr);
    cairo_surface_t* copied = image();
    cr = cairo_create(copied);
    cairo_set_source_surface(cr, raster.surface, raster.pixelX, raster.pixelY);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(drawn);
    cairo_surface_flush(copied);
    int differing = 0;
    for (int y = 0; y < 1280; ++y) {
        const auto* a = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(drawn) +
                                                               y * cairo_image_surface_get_stride(drawn));
        const auto* b = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(copied) +
                                                               y * cairo_image_surface_get_stride(copied));
        for (int x = 0; x < 960; ++x)
            differing += a[x] != b[x];
    }
    EXPECT_EQ(differing, 0);
    cairo_surface_destroy(drawn);
    cairo_surface_destroy(copied);
}


// The opaque rectangle a raster claims is wholly opaque, and is the large one
// where there is one: a later piece hides what lies beneath it there.
TEST(ArtRasterCache, TheOpaqueAreaIsOpaqueThroughoutAndAsLargeAsTheShapeAllows)
{
    struct Case {
        const char* name;
        cairo_format_t format;
        std::vector<std::string> rows;   // '#' opaque, '+' half, '.' clear
        PixelBox expected;
    };
    const Case cases[] = {
        {"without alpha, all of it", CAIRO_FORMAT_RGB24, {"..", ".."}, {0, 0, 2, 2}},
        {"opaque throughout", CAIRO_FORMAT_ARGB32, {"###", "###"}, {0, 0, 3, 2}},
        {"a soft edge around an opaque middle", CAIRO_FORMAT_ARGB32, {"+++++", "+###+", "+###+", "+++++"}, {1, 1, 4, 3}},
        {"a half pixel within breaks the rows", CAIRO_FORMAT_ARGB32, {"#####", "##+##", "#####", "#####"}, {0, 2, 5, 4}},
        {"a wide band beats a tall column", CAIRO_FORMAT_ARGB32, {"#...", "#...", "####", "####", "#..."}, {0, 2, 4, 4}},
        {"nothing opaque", CAIRO_FORMAT_ARGB32, {"++", ".."}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int height = static_cast<int>(c.rows.size()), width = static_cast<int>(c.rows[0].size());
        cairo_surface_t* surface = cairo_image_surface_create(c.format, width, height);
        cairo_surface_flush(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < height; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface) + y * stride);
            for (int x = 0; x < width; ++x)
                row[x] = c.rows[y][x] == '#' ? 0xff204060u : c.rows[y][x] == '+' ? 0x80102030u : 0u;
        }
        cairo_surface_mark_dirty(surface);
        EXPECT_EQ(opaqueArea(surface), c.expected);
        cairo_surface_destroy(surface);
    }
}

}  // namespace
}  // namespace amud::art
