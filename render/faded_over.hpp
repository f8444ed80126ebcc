// SPDX-License-Identifier: MIT
// Fading a layer in or out composites its whole raster at a constant alpha on
// every frame of the fade, the dearest thing an animated frame does. cairo
// hands it to pixman's OVER with a solid mask, four pixels at a time; where the
// processor has AVX2 this does the very same arithmetic eight at a time, byte
// for byte the same result, in half the time. At full alpha the arithmetic is
// pixman's plain OVER, so a layer with alpha that does not fade is painted here
// too.
#pragma once

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace amud::text {
struct PackedPixels;
}  // namespace amud::text

namespace amud::art {

// Paints the ARGB32 image source with its top-left pixel at whole device pixel
// (x, y) by OVER at alpha, as cairo_paint_with_alpha (at 1, cairo_paint) would
// with cr's matrix the identity, onto cr's 32-bit image target within cr's clip.
// False, having painted nothing, where it cannot: no AVX2, a group pushed,
// another operator, format or device offset, or a clip that is not one
// rectangle of whole pixels.
bool paintFadedOver(cairo_t* cr, cairo_surface_t* source, int x, int y, double alpha);
// The same from ARGB32 pixels kept packed (see text/raster_lru.hpp), unpacked a
// row at a time into a scratch that stays in the processor's cache: a layer the
// screen first shows packed fades in at the cost of an unpacked one.
bool paintFadedOver(cairo_t* cr, const text::PackedPixels& source, int x, int y, double alpha);

}  // namespace amud::art
