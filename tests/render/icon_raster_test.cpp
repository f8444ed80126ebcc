// SPDX-License-Identifier: MIT
// The window icon's pixels: drawn to the asked size, with straight (not
// premultiplied) alpha, as window systems take them; none without an icon.
#include "render/icon_raster.hpp"

#include <gtest/gtest.h>

namespace amud::art {
namespace {

TEST(IconPixels, StraightAlphaAtTheAskedSize)
{
    const auto files = ArtFiles::fromFolder(AMUD_ART_FIXTURE_DIR);
    ASSERT_TRUE(files) << describe(files.errors);
    const auto pixels = iconPixels(*files, 32);
    ASSERT_EQ(pixels.size(), 32u * 32u);
    EXPECT_EQ(pixels[16 * 32 + 4], 0xffff8000u) << "opaque half";
    const std::uint32_t half = pixels[16 * 32 + 28];
    EXPECT_NEAR(int(half >> 24), 128, 1);
    EXPECT_EQ(half & 0xffffff, 0xff8000u) << "the colour is not darkened by its alpha";
    EXPECT_TRUE(iconPixels(ArtFiles(), 32).empty());
}

}  // namespace
}  // namespace amud::art
