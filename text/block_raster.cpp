// SPDX-License-Identifier: MIT
// Rasterising a block: its raster spans the ink of its shown lines (highlights
// included), rounded out to whole device pixels, so nothing drawn is cut at the box
// edge and no memory is spent on the empty parts of the box.
#include "text/block_raster.hpp"

#include <algorithm>
#include <cmath>

#include <cairo.h>

namespace amud::text {

std::size_t BlockRaster::bytes() const
{
    if (!surface)
        return 0;
    return static_cast<std::size_t>(cairo_image_surface_get_stride(surface)) * static_cast<std::size_t>(pixelHeight);
}

BlockRasterCache::BlockRasterCache(TextEngine& engine, std::size_t capacity)
    : engine_(engine), capacity_(std::max<std::size_t>(capacity, 1))
{
}

const BlockRaster& BlockRasterCache::raster(const TextBlock& block, double deviceScale, std::uint64_t revision)
{
    Entry& used = entry(block, deviceScale, revision);
    rasters_.markPainted(used);
    rasters_.unpack(used);
    return used.raster;
}

void BlockRasterCache::prefetch(const TextBlock& block, double deviceScale)
{
    entry(block, deviceScale, 0);
}

BlockRasterCache::Entry& BlockRasterCache::entry(const TextBlock& block, double deviceScale, std::uint64_t revision)
{
    Key key { block.name, deviceScale };
    if (auto* found = rasters_.find(key)) {
        if (found->raster.revision == revision) {
            rasters_.markUsed(*found);
            return *found;
        }
        rasters_.erase(key);
    }
    auto& made = rasters_.add(std::move(key), rasterise(block, deviceScale, revision));
    rasters_.markUsed(made);
    if (!rasters_.aiming())
        trim();
    return made;
}

void BlockRasterCache::trim()
{
    // The newest raster stays; so does what this epoch used, which is all newer
    // than anything it did not use. Before the first paint (epoch 0) the limits
    // alone rule.
    auto overLimits = [&] {
        return rasters_.size() > capacity_ || (byteBudget_ > 0 && rasters_.bytes() > byteBudget_);
    };
    while (overLimits() && rasters_.size() > 1 && !(rasters_.epoch() > 0 && rasters_.oldest().lastUse == rasters_.epoch()))
        rasters_.evictOldest();
}

BlockRaster BlockRasterCache::rasterise(const TextBlock& block, double deviceScale, std::uint64_t revision)
{
    BlockRaster raster;
    raster.deviceScale = deviceScale;
    raster.revision = revision;
    const std::unique_ptr<LaidOutBlock> laidOut = engine_.layout(block);
    raster.geometry = laidOut->geometry();

    // The box itself draws nothing, so the raster needs to hold only the ink.
    const Rect ink = raster.geometry.inkBounds();
    if (ink.isEmpty())
        return raster;
    const double x0 = ink.x, y0 = ink.y, x1 = ink.right(), y1 = ink.bottom();
    const double left = std::floor(x0 * deviceScale), top = std::floor(y0 * deviceScale);
    raster.pixelWidth = static_cast<int>(std::ceil(x1 * deviceScale) - left);
    raster.pixelHeight = static_cast<int>(std::ceil(y1 * deviceScale) - top);
    raster.originX = left / deviceScale;
    raster.originY = top / deviceScale;
    if (raster.pixelWidth <= 0 || raster.pixelHeight <= 0)
        return raster;

    raster.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, raster.pixelWidth, raster.pixelHeight);
    cairo_t* cr = cairo_create(raster.surface);
    cairo_translate(cr, -left, -top);
    cairo_scale(cr, deviceScale, deviceScale);
    laidOut->draw(cr);
    cairo_destroy(cr);
    cairo_surface_flush(raster.surface);
    return raster;
}

namespace {

// Surfaces that keep what is drawn as text and paths (a printed proof sheet): a
// raster there would turn the lettering into a picture.
bool keepsVectors(cairo_t* cr)
{
    switch (cairo_surface_get_type(cairo_get_target(cr))) {
    case CAIRO_SURFACE_TYPE_PDF:
    case CAIRO_SURFACE_TYPE_PS:
    case CAIRO_SURFACE_TYPE_SVG: return true;
    default: return false;
    }
}

}  // namespace

void BlockRasterCache::drawBlock(cairo_t* cr, const TextBlock& block, double x, double y, double deviceScale,
                                 std::uint64_t revision, const std::function<void(cairo_t*)>& composite)
{
    if (keepsVectors(cr)) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        engine_.layout(block)->draw(cr);
        cairo_restore(cr);
        return;
    }
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    const bool pixelAligned = matrix.xy == 0 && matrix.yx == 0 && std::abs(matrix.xx - deviceScale) < 1e-9
        && std::abs(matrix.yy - deviceScale) < 1e-9;
    Entry& used = entry(block, deviceScale, revision);
    rasters_.markPainted(used);
    // A raster copied pixel for pixel may be painted while packed (see text/raster_lru.hpp).
    const PackedPixels* packed = rasters_.packedForPaint(used, pixelAligned);
    const BlockRaster& made = used.raster;
    if (!made.surface && !packed)
        return;

    cairo_save(cr);
    if (pixelAligned) {
        double deviceX = x + made.originX, deviceY = y + made.originY;
        cairo_user_to_device(cr, &deviceX, &deviceY);
        cairo_identity_matrix(cr);
        if (packed && !composite) {
            paintPacked(cr, *packed, static_cast<int>(std::round(deviceX)), static_cast<int>(std::round(deviceY)));
            cairo_restore(cr);
            return;
        }
        cairo_surface_t* source = packed ? packedStandIn(*packed) : cairo_surface_reference(made.surface);
        cairo_set_source_surface(cr, source, std::round(deviceX), std::round(deviceY));
        cairo_surface_destroy(source);
    } else {
        cairo_translate(cr, x + made.originX, y + made.originY);
        cairo_scale(cr, 1 / deviceScale, 1 / deviceScale);
        cairo_set_source_surface(cr, made.surface, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    }
    if (composite)
        composite(cr);
    else
        cairo_paint(cr);
    cairo_restore(cr);
}

}  // namespace amud::text
