// SPDX-License-Identifier: MIT
// A raster is drawn by librsvg into a surface whose pixel grid is the
// device's: scaled by the device scale and shifted so that the ink's
// top-left corner, rounded outwards to whole pixels, lands on pixel (0, 0).
#include "render/art_raster_cache.hpp"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

namespace amud::art {

namespace {

const cairo_user_data_key_t pixelsKey {};

// An ARGB32 surface over zeroed pixels of our own, so that the same pixels can
// later be read as RGB24 without a copy; the pixels are freed with whichever
// surface ownsPixels is finally given to.
cairo_surface_t* transparentSurface(int width, int height, unsigned char*& pixels)
{
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
    pixels = static_cast<unsigned char*>(std::calloc(static_cast<std::size_t>(stride) * height, 1));
    if (!pixels)
        return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    return cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, width, height, stride);
}

void ownPixels(cairo_surface_t* surface, unsigned char* pixels)
{
    if (pixels && cairo_surface_set_user_data(surface, &pixelsKey, pixels, std::free) != CAIRO_STATUS_SUCCESS)
        std::free(pixels);   // cannot happen but for lack of memory; the surface is then unusable anyway
}

// A raster with no transparent pixel (a ground) becomes RGB24, which cairo
// copies instead of blending: a full-stage ground costs a third as much. The
// RGB24 surface reads the very same memory, so no second copy ever exists.
cairo_surface_t* withoutAlphaIfOpaque(cairo_surface_t* argb, unsigned char*& pixels)
{
    const int width = cairo_image_surface_get_width(argb), height = cairo_image_surface_get_height(argb);
    const int stride = cairo_image_surface_get_stride(argb);
    const unsigned char* data = cairo_image_surface_get_data(argb);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            if ((row[x] >> 24) != 0xff)
                return argb;
        }
    }
    if (!pixels || cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, width) != stride)
        return argb;
    cairo_surface_t* rgb = cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_RGB24, width, height, stride);
    if (cairo_surface_status(rgb) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(rgb);
        return argb;
    }
    cairo_surface_destroy(argb);
    return rgb;
}

// librsvg's ink rectangle of a layer reaches back to the drawing's origin, so
// a small layer far from it gets a raster mostly empty. Every raster is cut
// down to the pixels that have ink: composited with OVER, a transparent pixel
// changes nothing, so a frame costs only the pixels that show. (A layer that
// zooms is resampled from the smaller raster; pixman then rounds its sample
// positions from another origin, which moves a few edge pixels by a step or two
// of 255, and the growing pillar rows of the intro cost a quarter as much.)
// Over pixels of our own the inked rows move up within the same memory, whose
// tail is then given back, so no second raster exists even for a moment.
void trimTransparentEdges(ArtRaster& raster, unsigned char*& pixels)
{
    cairo_surface_t* full = raster.surface;
    if (cairo_image_surface_get_format(full) != CAIRO_FORMAT_ARGB32)
        return;
    const int width = raster.pixelWidth, height = raster.pixelHeight;
    const int stride = cairo_image_surface_get_stride(full);
    unsigned char* data = cairo_image_surface_get_data(full);
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        int x = 0;
        while (x < width && row[x] == 0)
            ++x;
        if (x == width)
            continue;
        int last = width - 1;
        while (row[last] == 0)
            --last;
        left = std::min(left, x);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    if (right < 0) {
        // Nothing drawn at this scale: no raster, as for a piece without ink.
        cairo_surface_destroy(full);
        std::free(pixels);
        pixels = nullptr;
        raster.surface = nullptr;
        raster.pixelWidth = raster.pixelHeight = 0;
        return;
    }
    if (left == 0 && top == 0 && right == width - 1 && bottom == height - 1)
        return;
    const int trimmedWidth = right - left + 1, trimmedHeight = bottom - top + 1;
    const int trimmedStride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, trimmedWidth);
    const auto rowBytes = static_cast<std::size_t>(trimmedWidth) * 4;
    cairo_surface_t* trimmed = nullptr;
    if (pixels && trimmedStride <= stride) {
        // Each row lands at or before where it was read, after the rows already moved.
        cairo_surface_destroy(full);
        full = nullptr;
        for (int y = 0; y < trimmedHeight; ++y)
            std::memmove(pixels + static_cast<std::size_t>(y) * trimmedStride,
                         pixels + static_cast<std::size_t>(top + y) * stride + left * 4, rowBytes);
        const std::size_t kept = static_cast<std::size_t>(trimmedStride) * trimmedHeight;
        if (auto* smaller = static_cast<unsigned char*>(std::realloc(pixels, kept)))
            pixels = smaller;
        trimmed = cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, trimmedWidth, trimmedHeight,
                                                      trimmedStride);
    } else {
        trimmed = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, trimmedWidth, trimmedHeight);
        if (cairo_surface_status(trimmed) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(trimmed);
            return;
        }
        cairo_surface_flush(trimmed);
        unsigned char* out = cairo_image_surface_get_data(trimmed);
        const int outStride = cairo_image_surface_get_stride(trimmed);
        for (int y = 0; y < trimmedHeight; ++y)
            std::memcpy(out + y * outStride, data + (top + y) * stride + left * 4, rowBytes);
        cairo_surface_mark_dirty(trimmed);
        cairo_surface_destroy(full);
        std::free(pixels);
        pixels = nullptr;
    }
    raster.surface = trimmed;
    raster.pixelX += left;
    raster.pixelY += top;
    raster.pixelWidth = trimmedWidth;
    raster.pixelHeight = trimmedHeight;
}

// A drawing's pieces stand side by side in one vector.
bool isPieceOf(const Drawing& drawing, const DrawingPiece* piece)
{
    const auto& pieces = drawing.pieces();
    return !pieces.empty() && std::less_equal<>()(&pieces.front(), piece) && std::less_equal<>()(piece, &pieces.back());
}

// Whether the piece's motion scales it at some frame: only then is its raster
// resampled, and worth knowing where its ink lies.
bool isZoomed(const DrawingPiece& piece)
{
    return piece.motion && std::any_of(piece.motion->keys.begin(), piece.motion->keys.end(), [](const MotionKey& key) {
               return key.scale && *key.scale != 1;
           });
}

}  // namespace

PixelBox opaqueArea(cairo_surface_t* surface)
{
    const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    const cairo_format_t format = cairo_image_surface_get_format(surface);
    if (format == CAIRO_FORMAT_RGB24)
        return {0, 0, width, height};
    if (format != CAIRO_FORMAT_ARGB32 || width <= 0 || height <= 0)
        return {};
    cairo_surface_flush(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Each row's longest run of opaque pixels, [from, to).
    std::vector<int> from(static_cast<std::size_t>(height)), to(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        int bestFrom = 0, bestTo = 0;
        for (int x = 0; x < width;) {
            if ((row[x] >> 24) != 0xff) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < width && (row[x] >> 24) == 0xff)
                ++x;
            if (x - start > bestTo - bestFrom)
                bestFrom = start, bestTo = x;
        }
        from[y] = bestFrom;
        to[y] = bestTo;
    }
    // Some thirty rows spread over the height offer their runs.
    PixelBox best;
    const int step = std::max(1, height / 32);
    for (int y = 0; y < height; y += step) {
        const int left = from[y], right = to[y];
        if (right <= left)
            continue;
        auto holds = [&](int row) { return from[row] <= left && to[row] >= right; };
        int top = y, bottom = y + 1;
        while (top > 0 && holds(top - 1))
            --top;
        while (bottom < height && holds(bottom))
            ++bottom;
        const PixelBox found {left, top, right, bottom};
        if (found.area() > best.area())
            best = found;
    }
    return best;
}

bool isFlat(cairo_surface_t* surface)
{
    const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    const cairo_format_t format = cairo_image_surface_get_format(surface);
    if ((format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) || width <= 0 || height <= 0)
        return false;
    cairo_surface_flush(surface);
    const std::uint32_t used = format == CAIRO_FORMAT_RGB24 ? 0x00ffffffu : 0xffffffffu;
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const std::uint32_t first = *reinterpret_cast<const std::uint32_t*>(data) & used;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            if ((row[x] & used) != first)
                return false;
        }
    }
    return true;
}

std::vector<PixelBox> inkBoxes(cairo_surface_t* surface)
{
    constexpr int bandRows = 32;   // fewer, larger boxes, each composited on its own
    constexpr int joinedGap = 16;  // columns of no ink between runs taken as one
    const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32 || width <= 0 || height <= 0)
        return {};
    cairo_surface_flush(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    std::vector<PixelBox> boxes, open, band;   // open: the band above's, which this band may lengthen
    std::vector<std::uint32_t> inked(static_cast<std::size_t>(width));
    long long area = 0;
    for (int y0 = 0; y0 < height; y0 += bandRows) {
        const int y1 = std::min(height, y0 + bandRows);
        std::fill(inked.begin(), inked.end(), 0u);
        for (int y = y0; y < y1; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
            for (int x = 0; x < width; ++x)
                inked[static_cast<std::size_t>(x)] |= row[x];
        }
        band.clear();
        for (int x = 0; x < width;) {
            if (inked[static_cast<std::size_t>(x)] == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < width && inked[static_cast<std::size_t>(x)] != 0)
                ++x;
            if (!band.empty() && start - band.back().x1 <= joinedGap)
                band.back().x1 = x;
            else
                band.push_back({start, y0, x, y1});
        }
        for (PixelBox& run : band) {
            area += run.area();
            auto same = std::find_if(open.begin(), open.end(),
                                     [&](const PixelBox& box) { return box.x0 == run.x0 && box.x1 == run.x1; });
            if (same != open.end()) {
                run.y0 = same->y0;
                same->y1 = same->y0;   // carried on by run
            }
        }
        for (const PixelBox& box : open) {
            if (!box.isEmpty())
                boxes.push_back(box);
        }
        open.swap(band);
    }
    boxes.insert(boxes.end(), open.begin(), open.end());
    if (area * 4 > static_cast<long long>(width) * height * 3)
        return {};
    return boxes;
}

std::size_t ArtRaster::bytes() const
{
    return surface ? static_cast<std::size_t>(cairo_image_surface_get_stride(surface)) * static_cast<std::size_t>(pixelHeight)
                   : 0;
}

void renderPiece(cairo_t* cr, const Drawing& drawing, const DrawingPiece& piece)
{
    const Rect box = drawing.viewBox();
    const RsvgRectangle viewport {box.x, box.y, box.width, box.height};
    GError* error = nullptr;
    if (piece.layerId.empty())
        rsvg_handle_render_document(piece.handle, cr, &viewport, &error);
    else
        rsvg_handle_render_layer(piece.handle, cr, piece.layerId.c_str(), &viewport, &error);
    // The art check has read every file; a piece librsvg cannot draw draws nothing.
    if (error)
        g_error_free(error);
}

ArtRasterCache::ArtRasterCache(std::size_t byteBudget) : byteBudget_(byteBudget) {}

void ArtRasterCache::forget(const Drawing& drawing)
{
    rasters_.evictIf([&](const Key& key) { return isPieceOf(drawing, key.first); });
}

bool ArtRasterCache::keepsPackedGround(const Drawing& drawing) const
{
    return rasters_.anyOf(
        [&](const Entry& entry) { return isPieceOf(drawing, entry.key.first) && Lru::isPackedToStay(entry); });
}

const ArtRaster& ArtRasterCache::raster(const Drawing& drawing, const DrawingPiece& piece, double deviceScale)
{
    Entry& used = entry(drawing, piece, deviceScale);
    rasters_.markPainted(used);
    rasters_.unpack(used);
    return used.raster;
}

ArtRasterCache::ForPaint ArtRasterCache::rasterForPaint(const Drawing& drawing, const DrawingPiece& piece,
                                                        double deviceScale, bool canPaintPacked)
{
    Entry& used = entry(drawing, piece, deviceScale);
    rasters_.markPainted(used);
    const text::PackedPixels* packed = rasters_.packedForPaint(used, canPaintPacked);
    return {used.raster, packed};
}

void ArtRasterCache::prefetch(const Drawing& drawing, const DrawingPiece& piece, double deviceScale)
{
    entry(drawing, piece, deviceScale);
}

ArtRasterCache::Entry& ArtRasterCache::entry(const Drawing& drawing, const DrawingPiece& piece, double deviceScale)
{
    const Key key {&piece, std::llround(deviceScale * 4096)};
    if (auto* found = rasters_.find(key)) {
        ++hits_;
        rasters_.markUsed(*found);
        return *found;
    }
    ++misses_;
    ArtRaster made;
    made.deviceScale = deviceScale;
    if (!piece.ink.isEmpty()) {
        const int x0 = static_cast<int>(std::floor(piece.ink.x * deviceScale));
        const int y0 = static_cast<int>(std::floor(piece.ink.y * deviceScale));
        const int x1 = static_cast<int>(std::ceil((piece.ink.x + piece.ink.width) * deviceScale));
        const int y1 = static_cast<int>(std::ceil((piece.ink.y + piece.ink.height) * deviceScale));
        made.pixelX = x0;
        made.pixelY = y0;
        made.pixelWidth = x1 - x0;
        made.pixelHeight = y1 - y0;
        unsigned char* pixels = nullptr;
        made.surface = transparentSurface(made.pixelWidth, made.pixelHeight, pixels);
        cairo_t* cr = cairo_create(made.surface);
        cairo_translate(cr, -x0, -y0);
        cairo_scale(cr, deviceScale, deviceScale);
        renderPiece(cr, drawing, piece);
        cairo_destroy(cr);
        cairo_surface_flush(made.surface);
        made.surface = withoutAlphaIfOpaque(made.surface, pixels);
        trimTransparentEdges(made, pixels);
        if (made.surface) {
            ownPixels(made.surface, pixels);
            made.opaque = opaqueArea(made.surface);
            made.flat = isFlat(made.surface);
            if (isZoomed(piece))
                made.ink = inkBoxes(made.surface);
        }
    }
    auto& kept = rasters_.add(key, made);
    rasters_.markUsed(kept);
    // The raster just made is used now, so it stays.
    if (!rasters_.aiming())
        trim();
    return kept;
}

void ArtRasterCache::trim()
{
    rasters_.evictOldestUnused(byteBudget_, packedGroundsKept, Lru::isPackedToStay);
}

}  // namespace amud::art
