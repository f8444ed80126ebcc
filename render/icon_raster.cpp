// SPDX-License-Identifier: MIT
// The icon is drawn by librsvg fitted into the square, then un-premultiplied,
// as window systems take straight alpha.
#include "render/icon_raster.hpp"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstring>

namespace amud::art {

// Looks up the icon, renders it into a temporary cairo image and copies that into a vector, which
// comes back empty when the icon is absent, size is not positive, or loading or drawing fails.
std::vector<std::uint32_t> iconPixels(const ArtFiles& files, int size)
{
    const ArtFile* icon = files.find("icon.svg");
    if (!icon || size <= 0)
        return {};
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(icon->bytes.data()), icon->bytes.size(), &error);
    if (error)
        g_error_free(error);
    if (!handle)
        return {};
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    const RsvgRectangle viewport {0, 0, double(size), double(size)};
    // GLib wants this null before a call that may set it, and a freed error would leave it
    // dangling.
    error = nullptr;
    const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error);
    if (error)
        g_error_free(error);
    cairo_destroy(cr);
    g_object_unref(handle);
    // Drawing still pending must reach memory before the pixels are read directly.
    cairo_surface_flush(surface);
    std::vector<std::uint32_t> pixels;
    if (drawn) {
        pixels.resize(static_cast<std::size_t>(size) * size);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                std::uint32_t p;
                // Rows are stride bytes apart, and each pixel is a native-endian word, so the
                // shifts hold on either byte order.
                std::memcpy(&p, data + y * stride + x * 4, 4);
                const std::uint32_t a = p >> 24;
                // Adding a / 2 rounds to nearest: c 64 at a 128 gives 16384 / 128 = 128. Zero
                // alpha would divide by zero, so it gives 0.
                const auto straight = [a](std::uint32_t c) { return a ? (c * 255 + a / 2) / a : 0; };
                pixels[static_cast<std::size_t>(y) * size + x] =
                    (a << 24) | (straight((p >> 16) & 0xff) << 16) | (straight((p >> 8) & 0xff) << 8) | straight(p & 0xff);
            }
        }
    }
    cairo_surface_destroy(surface);
    return pixels;
}

}  // namespace amud::art
