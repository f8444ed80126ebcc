// SPDX-License-Identifier: MIT
// The rasters' least-recently-used store both caches keep their rasters in: a raster
// found again is no longer the oldest, the pixel memory follows every add and
// eviction, and each raster's surface is released exactly once, on eviction or clear.
#include "text/raster_lru.hpp"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace amud::text
