// SPDX-License-Identifier: MIT
// Image surfaces for the byte-for-byte comparisons with cairo: a target of
// random bytes (so that compositing over it is never trivial), a copy of one,
// and whether two hold the same bytes.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <random>

namespace amud::testing {

inline cairo_surface_t* randomTarget(cairo_format_t format, int width, int height, std::mt19937& random)
{
    cairo_surface_t* surface = cairo_image_surface_create(format, width, height);
    cairo_surface_flush(surface);
    auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
    for (int i = 0; i < cairo_image_surface_get_stride(surface) / 4 * height; ++i)
        pixels[i] = static_cast<std::uint32_t>(random());
    cairo_surface_mark_dirty(surface);
    return surface;
}

inline cairo_surface_t* copyOf(cairo_surface_t* surface)
{
    const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    cairo_surface_t* copy = cairo_image_surface_create(cairo_image_surface_get_format(surface), width, height);
    cairo_surface_flush(copy);
    std::memcpy(cairo_image_surface_get_data(copy), cairo_image_surface_get_data(surface),
                static_cast<std::size_t>(cairo_image_surface_get_stride(surface)) * height);
    cairo_surface_mark_dirty(copy);
    return copy;
}

inline bool sameBytes(cairo_surface_t* a, cairo_surface_t* b)
{
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    return std::memcmp(cairo_image_surface_get_data(a), cairo_image_surface_get_data(b),
                       static_cast<std::size_t>(cairo_image_surface_get_stride(a)) * cairo_image_surface_get_height(a))
        == 0;
}

}  // namespace amud::testing
