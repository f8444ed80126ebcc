// SPDX-License-Identifier: MIT
// pixman's OVER of a premultiplied source s through a solid mask of alpha m, per
// 8-bit channel c of a pixel (the destination's unused byte included):
//   s' = s·m / 255, a' = a·m / 255, d = min(255, s' + d·(255 − a') / 255),
// where x·y / 255 is ((x·y + 128) · 257) >> 16, and m is cairo's alpha in
// sixteen bits, ⌊alpha · 65535 + ½⌋, shifted down to eight.
#include "render/faded_over.hpp"

#include "text/raster_lru.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace amud::art {

using text::ClippedPixels;
using text::clippedPixels;

namespace {

#if defined(__x86_64__)

// Rounds to the nearest 255th without a division: 128 by 128 gives (16384 + 128) · 257 >> 16 = 64,
// and 255 by 255 gives 255.
std::uint32_t times(std::uint32_t a, std::uint32_t b)
{
    return ((a * b + 0x80) * 0x101) >> 16;
}

// Half-transparent red 0x80800000 at alpha 128 over white: its alpha and red become 64, the
// inverse is 191, and the result is 0xffffbfbf. The cap keeps a channel from carrying into the
// next one.
std::uint32_t fadedOverPixel(std::uint32_t source, std::uint32_t target, std::uint32_t alpha)
{
    const std::uint32_t inverse = 255 - times(source >> 24, alpha);
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t channel = times((source >> shift) & 0xff, alpha) + times((target >> shift) & 0xff, inverse);
        out |= std::min<std::uint32_t>(channel, 255) << shift;
    }
    return out;
}

// x·y / 255 on sixteen lanes of 16 bits.
__attribute__((target("avx2"))) __m256i times(__m256i a, __m256i b)
{
    // The high half of the product is the shift by 16. The largest sum, 255 · 255 + 128 = 65153,
    // still fits sixteen unsigned bits, so the addition does not saturate for byte values.
    return _mm256_mulhi_epu16(_mm256_adds_epu16(_mm256_mullo_epi16(a, b), _mm256_set1_epi16(0x80)),
                              _mm256_set1_epi16(0x101));
}

// Must give the same pixels as fadedOverPixel, which finishes the row: a width of 19 takes two
// steps of eight and three single pixels. Loads and stores are unaligned, as a row may start at
// any column. Call it only where hasAvx2() holds.
__attribute__((target("avx2"))) void fadedOverRow(std::uint32_t* target, const std::uint32_t* source, int width,
                                                  std::uint32_t alpha)
{
    const __m256i mask = _mm256_set1_epi16(static_cast<short>(alpha));
    const __m256i zero = _mm256_setzero_si256();
    const __m256i ff = _mm256_set1_epi16(0xff);
    // Each pixel's alpha lane spread over its four lanes.
    const __m256i alphas = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15, 6, 7, 6, 7, 6, 7, 6,
                                            7, 14, 15, 14, 15, 14, 15, 14, 15);
    // Selects the top byte of each pixel. The opaque shortcut needs all eight of them at 0xff,
    // which sets all 32 bits of the byte mask, hence the comparison with -1.
    const __m256i alphaBytes = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + x));
        if (_mm256_testz_si256(s, s))
            continue;   // clear pixels leave the target as it is
        if (alpha == 255
            && _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(s, alphaBytes), alphaBytes)) == -1) {
            // Opaque pixels at full alpha land as they are.
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(target + x), s);
            continue;
        }
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(target + x));
        // Unpacking works within each 128-bit half, so the low part holds pixels 0, 1, 4, 5 and
        // the high part 2, 3, 6, 7. The pack at the end also works by halves and puts them back in
        // order.
        const __m256i sLow = times(_mm256_unpacklo_epi8(s, zero), mask);
        const __m256i sHigh = times(_mm256_unpackhi_epi8(s, zero), mask);
        // For a value from 0 to 255, the exclusive or with 0xff is 255 minus it, which makes this
        // the inverse alpha.
        const __m256i dLow = times(_mm256_unpacklo_epi8(d, zero), _mm256_xor_si256(_mm256_shuffle_epi8(sLow, alphas), ff));
        const __m256i dHigh = times(_mm256_unpackhi_epi8(d, zero), _mm256_xor_si256(_mm256_shuffle_epi8(sHigh, alphas), ff));
        // Each lane's upper byte is zero, so the saturating byte addition caps the lower one at
        // 255, as std::min does for a single pixel.
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(target + x),
                            _mm256_packus_epi16(_mm256_adds_epu8(sLow, dLow), _mm256_adds_epu8(sHigh, dHigh)));
    }
    for (; x < width; ++x) {
        if (source[x] != 0)
            target[x] = fadedOverPixel(source[x], target[x], alpha);
    }
}

bool hasAvx2()
{
    // The processor is asked once, on the first call.
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

#endif

}  // namespace

namespace {

// The target's pixels within cr's clip that a width × height source with its
// top-left pixel at (x, y) fades onto, where the fade can be painted here.
bool fadeTarget(cairo_t* cr, cairo_format_t sourceFormat, int x, int y, int width, int height, double alpha,
                ClippedPixels& within)
{
#if defined(__x86_64__)
    cairo_surface_t* target = cairo_get_target(cr);
    // Inside a pushed group the group target differs from the target, and writing to the target
    // would bypass the group. The alpha test is written as a negation so that NaN is refused too.
    if (!hasAvx2() || cairo_get_operator(cr) != CAIRO_OPERATOR_OVER || cairo_get_group_target(cr) != target
        || cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE || sourceFormat != CAIRO_FORMAT_ARGB32
        || !(alpha > 0 && alpha <= 1))
        return false;
    const cairo_format_t format = cairo_image_surface_get_format(target);
    if (format != CAIRO_FORMAT_RGB24 && format != CAIRO_FORMAT_ARGB32)
        return false;
    return clippedPixels(cr, x, y, width, height, within);
#else
    (void)cr, (void)sourceFormat, (void)x, (void)y, (void)width, (void)height, (void)alpha, (void)within;
    return false;
#endif
}

#if defined(__x86_64__)
// cairo's alpha as the mask's eight bits.
std::uint32_t maskOf(double alpha)
{
    // An alpha of 1 gives 65535 >> 8 = 255 and 0.5 gives 32768 >> 8 = 128. The shift drops the low
    // bits, so 0.001 gives 66 >> 8 = 0 and the fade leaves the target as it was.
    return static_cast<std::uint32_t>(alpha * 65535.0 + 0.5) >> 8;
}
#endif

}  // namespace

// False means no pixel was touched and the caller still has to paint the source some other way.
// True means the work is done, also when the clip leaves nothing to paint.
bool paintFadedOver(cairo_t* cr, cairo_surface_t* source, int x, int y, double alpha)
{
    ClippedPixels within;
    if (cairo_surface_get_type(source) != CAIRO_SURFACE_TYPE_IMAGE
        || !fadeTarget(cr, cairo_image_surface_get_format(source), x, y, cairo_image_surface_get_width(source),
                       cairo_image_surface_get_height(source), alpha, within))
        return false;
#if defined(__x86_64__)
    const auto [left, top, right, bottom] = within;
    if (left >= right || top >= bottom)
        return true;
    cairo_surface_t* target = cairo_get_target(cr);
    // Pending drawing has to reach the pixels before they are read or written directly; marking
    // the rectangle dirty afterwards tells cairo they changed behind its back.
    cairo_surface_flush(source);
    cairo_surface_flush(target);
    const unsigned char* from = cairo_image_surface_get_data(source);
    unsigned char* to = cairo_image_surface_get_data(target);
    const int fromStride = cairo_image_surface_get_stride(source), toStride = cairo_image_surface_get_stride(target);
    // Rows and columns count in target pixels, with right and bottom exclusive; taking off x and y
    // gives the source's own. With x = -5 and left = 0, reading starts at source column 5. Strides
    // are in bytes, so they are applied before the cast to pixels.
    for (int row = top; row < bottom; ++row)
        fadedOverRow(reinterpret_cast<std::uint32_t*>(to + static_cast<std::size_t>(row) * toStride) + left,
                     reinterpret_cast<const std::uint32_t*>(from + static_cast<std::size_t>(row - y) * fromStride)
                         + (left - x),
                     right - left, maskOf(alpha));
    cairo_surface_mark_dirty_rectangle(target, left, top, right - left, bottom - top);
#endif
    return true;
}

// The same fade and the same meaning of the result, but rows are unpacked one at a time into a
// buffer, so the whole raster is never needed as a surface.
bool paintFadedOver(cairo_t* cr, const text::PackedPixels& source, int x, int y, double alpha)
{
    ClippedPixels within;
    if (!fadeTarget(cr, source.format, x, y, source.width, source.height, alpha, within))
        return false;
#if defined(__x86_64__)
    const auto [left, top, right, bottom] = within;
    if (left >= right || top >= bottom)
        return true;
    static std::vector<std::uint32_t> pixels;   // rasters are painted on one thread
    // The buffer outlives the call, so its memory is reused; it holds only the visible part of one
    // row.
    pixels.resize(static_cast<std::size_t>(right - left));
    cairo_surface_t* target = cairo_get_target(cr);
    cairo_surface_flush(target);
    unsigned char* to = cairo_image_surface_get_data(target);
    const int toStride = cairo_image_surface_get_stride(target);
    const std::uint32_t* word = source.words.data();
    // Packed rows are read in sequence from the first, so those above the clip have to be stepped
    // over before word stands at row top.
    for (int row = y; row < top; ++row)
        text::skipRow(word, source.width);
    for (int row = top; row < bottom; ++row) {
        // The full width is passed along with the wanted columns: a raster 100 wide at x = 10,
        // clipped to 30 up to 50, yields its columns 20 up to 40.
        text::unpackRowPart(word, pixels.data(), source.width, left - x, right - x);
        fadedOverRow(reinterpret_cast<std::uint32_t*>(to + static_cast<std::size_t>(row) * toStride) + left,
                     pixels.data(), right - left, maskOf(alpha));
    }
    cairo_surface_mark_dirty_rectangle(target, left, top, right - left, bottom - top);
#endif
    return true;
}

}  // namespace amud::art
