// SPDX-License-Identifier: MIT
// Plain labels: where the line lands for each alignment, and that it follows the
// context's device scale. The pixels are the behaviour here (there is no layout to
// query), so the tests look at the drawn ink's extent.
#include <gtest/gtest.h>

#include <cairo.h>

#include "text/plain_label.hpp"

namespace amud::text {
namespace {

struct InkExtent {
    int left = -1, right = -1, top = -1, bottom = -1;
    bool isEmpty() const { return left < 0; }
};

InkExtent inkOf(cairo_surface_t* surface)
{
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    InkExtent ink;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const auto pixel = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
            if ((pixel >> 24) < 64)
                continue;
            if (ink.isEmpty()) ink = { x, x, y, y };
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    return ink;
}

InkExtent drawAndMeasure(PlainAlign align, double scale, double x, double y)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(400 * scale),
                                                          static_cast<int>(100 * scale));
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scale, scale);
    drawPlainLabel(cr, "راهنمای پیاده‌روی", x, y, 30, 0x000000, 1.0, align);
    cairo_destroy(cr);
    const InkExtent ink = inkOf(surface);
    cairo_surface_destroy(surface);
    return ink;
}

TEST(PlainLabel, StandsAtXByItsAlignment)
{
    const double width = plainLabelWidth("راهنمای پیاده‌روی", 30);
    ASSERT_GT(width, 60);
    struct Case { const char* name; PlainAlign align; double expectedLeft; };
    const double x = 200;
    const Case cases[] = {
        { "left end at x", PlainAlign::Left, x },
        { "centre at x", PlainAlign::Center, x - width / 2 },
        { "right end at x", PlainAlign::Right, x - width },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const InkExtent ink = drawAndMeasure(c.align, 1, x, 60);
        ASSERT_FALSE(ink.isEmpty());
        // Ink sits inside the advance, give or take side bearings.
        EXPECT_NEAR(ink.left, c.expectedLeft, 4);
        EXPECT_NEAR(ink.right, c.expectedLeft + width, 4);
    }
}

TEST(PlainLabel, BaselineIsAtY)
{
    const InkExtent ink = drawAndMeasure(PlainAlign::Left, 1, 20, 60);
    ASSERT_FALSE(ink.isEmpty());
    // Letters stand on the baseline: most ink above y, descenders a little below.
    EXPECT_LT(ink.top, 60 - 10);
    EXPECT_GT(ink.bottom, 60 - 5);
    EXPECT_LT(ink.bottom, 60 + 30);
}

TEST(PlainLabel, FollowsTheDeviceScale)
{
    const InkExtent single = drawAndMeasure(PlainAlign::Left, 1, 20, 60);
    const InkExtent twice = drawAndMeasure(PlainAlign::Left, 2, 20, 60);
    ASSERT_FALSE(single.isEmpty());
    ASSERT_FALSE(twice.isEmpty());
    EXPECT_NEAR(twice.right - twice.left, 2.0 * (single.right - single.left), 3);
    EXPECT_NEAR(twice.left, 2.0 * single.left, 3);
}

}  // namespace
}  // namespace amud::text
