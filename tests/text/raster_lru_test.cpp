// SPDX-License-Identifier: MIT
// The rasters' least-recently-used store both caches keep their rasters in: a raster
// found again is no longer the oldest, the pixel memory follows every add and
// eviction, and each raster's surface is released exactly once, on eviction or clear;
// a packed raster unpacks to the very pixels it had, and one that packs poorly is
// left as it is.
#include "text/raster_lru.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace amud::text {
namespace {

struct FakeRaster {
    cairo_surface_t* surface = nullptr;
    std::size_t size = 0;
    std::size_t bytes() const { return size; }
};

TEST(RasterLru, AFoundRasterIsNoLongerTheOldestAndMemoryFollowsEachChange)
{
    RasterLru<std::string, FakeRaster> rasters;
    rasters.add("a", { nullptr, 100 });
    rasters.add("b", { nullptr, 20 });
    rasters.add("c", { nullptr, 3 });
    EXPECT_EQ(rasters.bytes(), 123u);
    EXPECT_EQ(rasters.oldest().key, "a");

    ASSERT_NE(rasters.find("a"), nullptr);
    EXPECT_EQ(rasters.oldest().key, "b");
    rasters.evictOldest();
    EXPECT_EQ(rasters.find("b"), nullptr);
    EXPECT_EQ(rasters.size(), 2u);
    EXPECT_EQ(rasters.bytes(), 103u);
    EXPECT_EQ(rasters.oldest().key, "c");

    rasters.clear();
    EXPECT_EQ(rasters.size(), 0u);
    EXPECT_EQ(rasters.bytes(), 0u);
    EXPECT_EQ(rasters.find("a"), nullptr);
}

TEST(RasterLru, EachSurfaceIsReleasedOnceOnEvictionOrClear)
{
    cairo_surface_t* evicted = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
    cairo_surface_t* cleared = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
    // The test holds a reference of its own to see the store's go.
    cairo_surface_reference(evicted);
    cairo_surface_reference(cleared);
    {
        RasterLru<int, FakeRaster> rasters;
        rasters.add(1, { evicted, 64 });
        rasters.add(2, { cleared, 64 });
        rasters.add(3, { nullptr, 0 });   // a raster with nothing drawn has no surface
        rasters.evictOldest();
        EXPECT_EQ(cairo_surface_get_reference_count(evicted), 1u);
        EXPECT_EQ(cairo_surface_get_reference_count(cleared), 2u);
    }
    EXPECT_EQ(cairo_surface_get_reference_count(cleared), 1u);
    cairo_surface_destroy(evicted);
    cairo_surface_destroy(cleared);
}

// A surface of the format whose pixel at (x, y) is pixel(x, y); with extraStride,
// over pixels of our own whose rows are that many bytes longer than cairo's.
struct Image {
    std::vector<unsigned char> own;
    cairo_surface_t* surface = nullptr;

    Image(cairo_format_t format, int width, int height, const std::function<std::uint32_t(int, int)>& pixel,
          int extraStride = 0)
    {
        if (extraStride > 0) {
            const int stride = cairo_format_stride_for_width(format, width) + extraStride;
            own.assign(static_cast<std::size_t>(stride) * height, 0xab);   // the padding is not zero
            surface = cairo_image_surface_create_for_data(own.data(), format, width, height, stride);
        } else {
            surface = cairo_image_surface_create(format, width, height);
        }
        cairo_surface_flush(surface);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                row(surface, y)[x] = pixel(x, y);
        cairo_surface_mark_dirty(surface);
    }
    ~Image() { cairo_surface_destroy(surface); }
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    static std::uint32_t* row(cairo_surface_t* surface, int y)
    {
        return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                                static_cast<std::size_t>(y) * cairo_image_surface_get_stride(surface));
    }
};

// A new surface with the image's pixels, for a cache to own.
cairo_surface_t* copyOf(const Image& image)
{
    cairo_surface_t* copy = cairo_image_surface_create(cairo_image_surface_get_format(image.surface),
                                                       cairo_image_surface_get_width(image.surface),
                                                       cairo_image_surface_get_height(image.surface));
    cairo_t* cr = cairo_create(copy);
    cairo_set_source_surface(cr, image.surface, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    return copy;
}

bool samePixels(cairo_surface_t* a, cairo_surface_t* b)
{
    const int width = cairo_image_surface_get_width(a), height = cairo_image_surface_get_height(a);
    if (cairo_image_surface_get_format(a) != cairo_image_surface_get_format(b) ||
        width != cairo_image_surface_get_width(b) || height != cairo_image_surface_get_height(b))
        return false;
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    for (int y = 0; y < height; ++y)
        if (!std::equal(Image::row(a, y), Image::row(a, y) + width, Image::row(b, y)))
            return false;
    return true;
}

std::uint32_t noise(int x, int y)
{
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x9e3779b1u ^ static_cast<std::uint32_t>(y) * 0x85ebca77u;
    h ^= h >> 15;
    return (h * 0x2c1b3c6du) | 0xff000000u;
}

// Strokes of one colour, with a shaded pixel at each end, across a transparent
// ground: what lettering's rasters are made of.
std::uint32_t lettering(int x, int y)
{
    const int at = (x + 3 * (y / 5)) % 23;
    if (at == 0 || at == 6)
        return 0x40201008u;
    return at < 6 ? 0xff804020u : 0u;
}

TEST(RasterLru, PackedPixelsUnpackToTheSamePixels)
{
    struct Case {
        const char* name;
        cairo_format_t format;
        int width, height, extraStride;
        std::uint32_t (*pixel)(int, int);
    };
    const Case cases[] = {
        {"transparent", CAIRO_FORMAT_ARGB32, 300, 40, 0, [](int, int) { return 0u; }},
        {"one opaque colour", CAIRO_FORMAT_RGB24, 128, 64, 0, [](int, int) { return 0x00123456u; }},
        {"rows of a vertical gradient", CAIRO_FORMAT_RGB24, 97, 255, 0,
         [](int, int y) { return static_cast<std::uint32_t>(y * 0x010101); }},
        {"a horizontal gradient, no run at all", CAIRO_FORMAT_ARGB32, 255, 9, 0,
         [](int x, int) { return static_cast<std::uint32_t>(x) << 24; }},
        {"noise", CAIRO_FORMAT_ARGB32, 61, 33, 0, noise},
        {"lettering", CAIRO_FORMAT_ARGB32, 211, 47, 0, lettering},
        {"runs of three, four and five", CAIRO_FORMAT_ARGB32, 40, 3, 0,
         [](int x, int y) { return static_cast<std::uint32_t>(x / (3 + y)); }},
        {"rows longer than their pixels", CAIRO_FORMAT_RGB24, 50, 20, 24, lettering},
        {"a single pixel", CAIRO_FORMAT_ARGB32, 1, 1, 0, [](int, int) { return 0x80ffffffu; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Image image(c.format, c.width, c.height, c.pixel, c.extraStride);
        PackedPixels packed;
        ASSERT_TRUE(packPixels(image.surface, packed));
        cairo_surface_t* unpacked = unpackPixels(packed);
        ASSERT_NE(unpacked, nullptr);
        EXPECT_TRUE(samePixels(image.surface, unpacked));
        cairo_surface_destroy(unpacked);
    }
}

TEST(RasterLru, PackingStopsAtItsLimitAndSavesWhereThereIsLittleToKeep)
{
    struct Case {
        const char* name;
        std::uint32_t (*pixel)(int, int);
        std::size_t atMostTimesSmaller;   // packed, it takes at most the raster's bytes over this
        bool packsToHalf;
    };
    const Case cases[] = {
        {"one colour", [](int, int) { return 0xff336699u; }, 100, true},
        {"lettering", lettering, 2, true},
        {"noise", noise, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Image image(CAIRO_FORMAT_ARGB32, 400, 200, c.pixel);
        const std::size_t rasterBytes = 400u * 200u * 4u;
        PackedPixels packed;
        EXPECT_EQ(packPixels(image.surface, packed, rasterBytes / 2), c.packsToHalf);
        if (c.packsToHalf) {
            EXPECT_LE(packed.bytes() * c.atMostTimesSmaller, rasterBytes);
        } else {
            EXPECT_TRUE(packed.words.empty());
            EXPECT_EQ(packed.bytes(), 0u) << "nothing is kept of what was given up";
        }
    }
}

struct PixelRaster {
    cairo_surface_t* surface = nullptr;
    std::size_t bytes() const
    {
        return surface ? static_cast<std::size_t>(cairo_image_surface_get_stride(surface)) *
                             cairo_image_surface_get_height(surface)
                       : 0;
    }
};

TEST(RasterLru, WhatTheLatestPaintDidNotUsePacksAndUnpacksToTheSamePixels)
{
    const Image flatCopy(CAIRO_FORMAT_ARGB32, 200, 100, [](int, int) { return 0xff102030u; });
    const Image letteringCopy(CAIRO_FORMAT_ARGB32, 200, 100, lettering);
    RasterLru<std::string, PixelRaster> rasters;
    rasters.add("flat", {copyOf(flatCopy)});
    rasters.add("lettering", {copyOf(letteringCopy)});
    const Image noiseImage(CAIRO_FORMAT_ARGB32, 200, 100, noise);
    rasters.add("noise", {copyOf(noiseImage)});
    rasters.add("shown", {copyOf(flatCopy)});
    const std::size_t whole = rasters.bytes();
    EXPECT_EQ(whole, 4u * 200 * 100 * 4);

    rasters.beginPaint();
    rasters.markPainted(*rasters.find("shown"));
    int packedCount = 0;
    while (rasters.packOneUnpainted())
        ++packedCount;
    EXPECT_EQ(packedCount, 2) << "the flat raster and the lettering; the noise stays, and so does what shows";
    EXPECT_TRUE(rasters.find("flat")->isPacked());
    EXPECT_TRUE(rasters.find("lettering")->isPacked());
    EXPECT_FALSE(rasters.find("noise")->isPacked());
    EXPECT_TRUE(rasters.find("noise")->packsPoorly);
    EXPECT_FALSE(rasters.find("shown")->isPacked());
    EXPECT_LT(rasters.bytes(), whole / 2 + whole / 4 / 2);

    // Unpacked, each keeps its packed pixels too.
    std::size_t packedCopies = 0;
    const auto unpackBoth = [&] {
        for (const auto& [name, image] : {std::pair {"flat", &flatCopy}, std::pair {"lettering", &letteringCopy}}) {
            auto& entry = *rasters.find(name);
            rasters.unpack(entry);
            ASSERT_FALSE(entry.isPacked());
            ASSERT_NE(entry.raster.surface, nullptr);
            EXPECT_TRUE(samePixels(entry.raster.surface, image->surface)) << name;
            packedCopies += entry.packed.bytes();
        }
    };
    unpackBoth();
    EXPECT_GT(packedCopies, 0u);
    EXPECT_EQ(rasters.bytes(), whole + packedCopies);

    // A paint shows only the flat raster: the lettering, packed before, lets go
    // of its surface at once; what was never packed waits for packOneUnpainted.
    rasters.beginPaint();
    rasters.markPainted(*rasters.find("flat"));
    rasters.dropUnpaintedSurfaces();
    EXPECT_FALSE(rasters.find("flat")->isPacked());
    EXPECT_TRUE(rasters.find("lettering")->isPacked());
    EXPECT_FALSE(rasters.find("noise")->isPacked());
    EXPECT_FALSE(rasters.find("shown")->isPacked());
    EXPECT_EQ(rasters.bytes(), whole - 200u * 100u * 4u + packedCopies);
    EXPECT_EQ(rasters.surfacesBesidePacked(), 1u);
    packedCopies = 0;
    unpackBoth();
    EXPECT_EQ(rasters.surfacesBesidePacked(), 2u);

    // However far back an entry holding both stands, a paint that shows neither
    // lets go of both surfaces; and one evicted no longer counts.
    rasters.find("noise");
    rasters.find("shown");
    rasters.beginPaint();
    rasters.markPainted(*rasters.find("shown"));
    rasters.find("noise");
    rasters.dropUnpaintedSurfaces();
    EXPECT_TRUE(rasters.find("flat")->isPacked());
    EXPECT_TRUE(rasters.find("lettering")->isPacked());
    EXPECT_EQ(rasters.surfacesBesidePacked(), 0u);
    rasters.unpack(*rasters.find("lettering"));
    EXPECT_EQ(rasters.surfacesBesidePacked(), 1u);
    rasters.evictIf([](const std::string& key) { return key == "lettering"; });
    EXPECT_EQ(rasters.surfacesBesidePacked(), 0u);
    EXPECT_EQ(rasters.bytes(), 2u * 200 * 100 * 4 + rasters.find("flat")->packed.bytes());
}

// While a look-ahead aims, a paint draws packed rasters from their words; idle time
// then unpacks the lettering, whose short spans would cost every frame, but leaves
// flat art, whose long runs paint as fast as a copy, packed on the screen too.
TEST(RasterLru, FlatArtStaysPackedOnTheScreenAndLetteringIsUnpacked)
{
    const Image flat(CAIRO_FORMAT_RGB24, 300, 200, [](int, int y) { return y < 120 ? 0x00203040u : 0x00405060u; });
    const Image letteringImage(CAIRO_FORMAT_ARGB32, 300, 200, lettering);
    RasterLru<std::string, PixelRaster> rasters;
    rasters.add("flat", {copyOf(flat)});
    rasters.add("lettering", {copyOf(letteringImage)});
    rasters.beginAim();
    rasters.beginPaint();
    while (rasters.packOneUnpainted()) {
    }
    ASSERT_TRUE(rasters.find("flat")->isPacked());
    ASSERT_TRUE(rasters.find("lettering")->isPacked());

    for (int paint = 0; paint < 2; ++paint) {
        rasters.beginPaint();
        for (const char* name : {"flat", "lettering"}) {
            auto& entry = *rasters.find(name);
            rasters.markPainted(entry);
            const PackedPixels* packed = rasters.packedForPaint(entry, true);
            if (paint == 0 || std::string(name) == "flat")
                EXPECT_NE(packed, nullptr) << name << " is drawn from its words in paint " << paint;
            else
                EXPECT_EQ(packed, nullptr) << "unpacked after the first paint";
        }
        while (rasters.unpackOnePainted()) {
        }
        EXPECT_TRUE(rasters.find("flat")->isPacked());
        auto& shown = *rasters.find("lettering");
        ASSERT_FALSE(shown.isPacked());
        EXPECT_TRUE(samePixels(shown.raster.surface, letteringImage.surface));
    }
}

// Packed pixels painted onto a target land as the unpacked surface painted there by
// cairo would, byte for byte, whichever way they are painted: written in place (an
// opaque raster onto an opaque target within one whole-pixel rectangle) or through
// the scratch bands (with alpha, onto a target with alpha, within a clip of two,
// within a strip of a few columns).
TEST(RasterLru, PackedPixelsPaintAsTheirSurfaceWould)
{
    struct Clip {
        int x, y, width, height;
    };
    struct Case {
        const char* name;
        cairo_format_t sourceFormat, targetFormat;
        std::uint32_t (*pixel)(int, int);
        int x, y;
        double alpha;
        std::vector<Clip> clips;
    };
    auto stripes = [](int x, int y) { return (x / 7 + y / 5) % 3 ? 0x00203040u : 0xff405060u; };
    const Case cases[] = {
        {"opaque, no clip", CAIRO_FORMAT_RGB24, CAIRO_FORMAT_RGB24, stripes, 3, 4, 1, {}},
        {"opaque, one rectangle across its edge", CAIRO_FORMAT_RGB24, CAIRO_FORMAT_RGB24, stripes, -5, 6, 1,
         {{10, 0, 50, 30}}},
        {"opaque noise, one rectangle inside", CAIRO_FORMAT_RGB24, CAIRO_FORMAT_RGB24, noise, 2, -3, 1,
         {{20, 12, 31, 17}}},
        {"opaque, a rectangle missing it", CAIRO_FORMAT_RGB24, CAIRO_FORMAT_RGB24, stripes, 2, 2, 1,
         {{150, 100, 10, 10}}},
        {"opaque, two rectangles", CAIRO_FORMAT_RGB24, CAIRO_FORMAT_RGB24, stripes, 0, 0, 1,
         {{0, 0, 20, 20}, {40, 30, 20, 20}}},
        {"opaque, with alpha", CAIRO_FORMAT_RGB24, CAIRO_FORMAT_RGB24, stripes, 1, 1, 0.5, {{5, 5, 60, 40}}},
        {"opaque onto alpha", CAIRO_FORMAT_RGB24, CAIRO_FORMAT_ARGB32, stripes, 1, 1, 1, {{5, 5, 60, 40}}},
        {"lettering", CAIRO_FORMAT_ARGB32, CAIRO_FORMAT_RGB24, lettering, 4, 3, 1, {{0, 0, 100, 70}}},
        {"lettering in a narrow strip, partly off the target", CAIRO_FORMAT_ARGB32, CAIRO_FORMAT_RGB24, lettering, -6,
         3, 0.7, {{2, 0, 9, 70}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Image source(c.sourceFormat, 90, 60, c.pixel);
        PackedPixels packed;
        ASSERT_TRUE(packPixels(source.surface, packed));
        const Image packedTarget(c.targetFormat, 120, 80, noise), cairoTarget(c.targetFormat, 120, 80, noise);
        for (const Image* target : {&packedTarget, &cairoTarget}) {
            cairo_t* cr = cairo_create(target->surface);
            for (const Clip& clip : c.clips)
                cairo_rectangle(cr, clip.x, clip.y, clip.width, clip.height);
            if (!c.clips.empty())
                cairo_clip(cr);
            if (target == &packedTarget) {
                paintPacked(cr, packed, c.x, c.y, c.alpha);
            } else {
                cairo_set_source_surface(cr, source.surface, c.x, c.y);
                cairo_paint_with_alpha(cr, c.alpha);
            }
            cairo_destroy(cr);
        }
        EXPECT_TRUE(samePixels(packedTarget.surface, cairoTarget.surface));
    }
}

}  // namespace
}  // namespace amud::text
