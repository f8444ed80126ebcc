// SPDX-License-Identifier: MIT
// The raster cache's byte budget: the renderer keeps one cache for the app's whole
// run, so its pixel memory must stay bounded however many blocks and window sizes it
// has seen, while the raster just asked for is always kept.
#include <gtest/gtest.h>

#include "text/block_raster.hpp"
#include "text/faces.hpp"
#include "text/text_content.hpp"

namespace amud::text {
namespace {

TEST(RasterBudget, OldestRastersGoOnceTheBudgetIsPassedAndTheNewestStays)
{
    auto loaded = TextContent::load();
    ASSERT_TRUE(loaded.ok());
    const TextContent& content = *loaded;
    auto engine = createPangoEngine(Faces::embedded());
    const TextBlock& first = *content.find("row.q1.title");
    const TextBlock& second = *content.find("row.q2.title");
    const TextBlock& third = *content.find("row.q3.title");

    BlockRasterCache unbounded(*engine, 64);
    const std::size_t firstBytes = unbounded.raster(first, 2).bytes();
    const std::size_t secondBytes = unbounded.raster(second, 2).bytes();
    ASSERT_GT(firstBytes, 0u);
    ASSERT_GT(secondBytes, 0u);

    BlockRasterCache cache(*engine, 64);
    cache.setByteBudget(firstBytes + secondBytes);
    cache.raster(first, 2);
    cache.raster(second, 2);
    EXPECT_EQ(cache.rasterCount(), 2u) << "both fit the budget exactly";
    cache.raster(first, 2);                       // first is now the most recently used
    const BlockRaster& newest = cache.raster(third, 2);
    EXPECT_LE(cache.memoryBytes(), firstBytes + secondBytes);
    EXPECT_GT(newest.bytes(), 0u);
    // second was the least recently used, so it went; asking again makes it anew.
    EXPECT_EQ(cache.rasterCount(), 2u);

    // One raster larger than the whole budget is still kept, alone.
    cache.setByteBudget(1);
    cache.raster(second, 4);
    EXPECT_EQ(cache.rasterCount(), 1u);
    EXPECT_GT(cache.memoryBytes(), 1u);

    cache.clear();
    EXPECT_EQ(cache.memoryBytes(), 0u);
}

}  // namespace
}  // namespace amud::text
