// SPDX-License-Identifier: MIT
// The faded composite's own arithmetic against cairo's, from a surface and from
// the same pixels packed: every byte the same, for alphas across the range,
// targets with and without alpha, clips that cut the source anywhere (so that
// rows end between whole groups of eight), and sources partly off the target;
// and it leaves what it cannot do to cairo.
#include "render/faded_over.hpp"

#include "text/raster_lru.hpp"

#include "tests/render/test_surfaces.hpp"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace amud::art {
namespace {

// Premultiplied pixels of every kind: clear, opaque and in between, in runs.
cairo_surface_t* randomSource(int width, int height, std::mt19937& random)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_surface_flush(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface) + y * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t kind = (x / 11 + y) % 3;
            const std::uint32_t alpha = kind == 0 ? 0 : kind == 1 ? 255 : random() % 256;
            auto channel = [&] { return alpha == 0 ? 0u : static_cast<std::uint32_t>(random() % (alpha + 1)); };
            row[x] = alpha << 24 | channel() << 16 | channel() << 8 | channel();
        }
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

using testing::copyOf;
using testing::randomTarget;
using testing::sameBytes;

TEST(FadedOver, GivesCairosVeryBytes)
{
#if defined(__x86_64__)
    if (!__builtin_cpu_supports("avx2"))
        GTEST_SKIP() << "no AVX2 here: every fade is left to cairo";
#else
    GTEST_SKIP() << "not an x86-64 processor: every fade is left to cairo";
#endif
    std::mt19937 random(7);
    cairo_surface_t* source = randomSource(61, 37, random);
    // Its clear pixels come in runs of eleven, which pack as runs, the rest as spans;
    // eight opaque pixels in a row take the shortest way at full alpha.
    text::PackedPixels packed;
    ASSERT_TRUE(text::packPixels(source, packed));
    struct Clip {
        int x, y, width, height;
    };
    const Clip clips[] = {{0, 0, 100, 80}, {13, 9, 29, 17}, {20, 5, 1, 70}, {50, 30, 7, 3}};
    const int places[][2] = {{10, 8}, {-7, -3}, {60, 60}};
    int painted = 0;
    for (const cairo_format_t format : {CAIRO_FORMAT_RGB24, CAIRO_FORMAT_ARGB32}) {
        for (const double alpha : {0.0001, 0.2, 0.5, 0.731, 0.996, 0.9999, 1.0}) {
            for (const Clip& clip : clips) {
                for (const auto& place : places) {
                    SCOPED_TRACE("alpha " + std::to_string(alpha) + ", clip at " + std::to_string(clip.x) + ","
                                 + std::to_string(clip.y) + ", source at " + std::to_string(place[0]) + ","
                                 + std::to_string(place[1]) + (format == CAIRO_FORMAT_RGB24 ? ", RGB24" : ", ARGB32"));
                    cairo_surface_t* ours = randomTarget(format, 100, 80, random);
                    cairo_surface_t* fromPacked = copyOf(ours);
                    cairo_surface_t* theirs = copyOf(ours);
                    for (cairo_surface_t* target : {ours, fromPacked, theirs}) {
                        cairo_t* cr = cairo_create(target);
                        cairo_rectangle(cr, clip.x, clip.y, clip.width, clip.height);
                        cairo_clip(cr);
                        if (target == ours) {
                            ASSERT_TRUE(paintFadedOver(cr, source, place[0], place[1], alpha));
                        } else if (target == fromPacked) {
                            ASSERT_TRUE(paintFadedOver(cr, packed, place[0], place[1], alpha));
                        } else {
                            // As the painter paints a layer at full alpha.
                            cairo_set_source_surface(cr, source, place[0], place[1]);
                            if (alpha >= 1)
                                cairo_paint(cr);
                            else
                                cairo_paint_with_alpha(cr, alpha);
                        }
                        cairo_destroy(cr);
                    }
                    EXPECT_TRUE(sameBytes(ours, theirs));
                    EXPECT_TRUE(sameBytes(fromPacked, theirs)) << "from packed pixels";
                    ++painted;
                    cairo_surface_destroy(ours);
                    cairo_surface_destroy(fromPacked);
                    cairo_surface_destroy(theirs);
                }
            }
        }
    }
    EXPECT_EQ(painted, 2 * 7 * 4 * 3);
    cairo_surface_destroy(source);
}

TEST(FadedOver, LeavesToCairoWhatItCannotDo)
{
    std::mt19937 random(3);
    cairo_surface_t* source = randomSource(16, 16, random);
    cairo_surface_t* target = randomTarget(CAIRO_FORMAT_RGB24, 40, 40, random);
    cairo_surface_t* before = copyOf(target);
    auto refuses = [&](const std::string& what, auto prepare) {
        SCOPED_TRACE(what);
        cairo_t* cr = cairo_create(target);
        prepare(cr);
        EXPECT_FALSE(paintFadedOver(cr, source, 4, 4, 0.5));
        cairo_destroy(cr);
        EXPECT_TRUE(sameBytes(target, before));
    };
    refuses("a clip of two rectangles", [](cairo_t* cr) {
        cairo_rectangle(cr, 0, 0, 10, 10);
        cairo_rectangle(cr, 20, 20, 10, 10);
        cairo_clip(cr);
    });
    refuses("a clip off the pixel grid", [](cairo_t* cr) {
        cairo_rectangle(cr, 0.5, 0, 10, 10);
        cairo_clip(cr);
    });
    refuses("a group pushed", [](cairo_t* cr) { cairo_push_group(cr); });
    refuses("another operator", [](cairo_t* cr) { cairo_set_operator(cr, CAIRO_OPERATOR_ADD); });
    cairo_surface_destroy(before);
    cairo_surface_destroy(target);
    cairo_surface_destroy(source);
}

}  // namespace
}  // namespace amud::art
