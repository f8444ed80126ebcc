// SPDX-License-Identifier: MIT
// Text blocks are laid out and rasterised once, at the device scale they are shown at,
// and then only copied to the screen. A raster is made in device pixels (never scaled
// up from stage units), covers exactly the ink (also where it passes the box edge),
// and is blitted at a whole device pixel so that lettering stays crisp. The cache is
// keyed by block name and device scale and keeps the most recently used rasters, at
// most `capacity` of them and, when a byte budget is set, no more pixel memory than
// that (the raster just made is always kept, even when it alone passes the budget).
// Once its owner marks paints, a raster the current paint used (or, once a
// look-ahead aims, anything used since its latest aim) is never evicted: the
// screen, and what it leads to, stay.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "text/raster_lru.hpp"
#include "text/text_engine.hpp"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace amud::text {

struct BlockRaster {
    cairo_surface_t* surface = nullptr;   // ARGB32, premultiplied; none when nothing is drawn
    double deviceScale = 1;
    double originX = 0, originY = 0;      // the raster's top-left corner, stage units from the box origin
    int pixelWidth = 0, pixelHeight = 0;
    std::uint64_t revision = 0;           // of a block whose text the app computes
    // Where its lines stand. The layout itself (Pango's runs, glyphs and attributes,
    // several times the geometry's size) lives only while the raster is drawn: the
    // text is laid out once and then only its raster is copied.
    BlockGeometry geometry;

    std::size_t bytes() const;            // pixel memory of the surface
};

class BlockRasterCache {
public:
    explicit BlockRasterCache(TextEngine& engine, std::size_t capacity = 64);
    BlockRasterCache(const BlockRasterCache&) = delete;
    BlockRasterCache& operator=(const BlockRasterCache&) = delete;

    // Draws block with its box's top-left corner at (x, y) in cr's user space. cr's
    // matrix is expected to map a stage unit to deviceScale pixels; then the raster
    // lands pixel for pixel. Any other matrix still draws correctly, resampled. On a
    // PDF, PostScript or SVG surface the block is drawn as text, never rasterised.
    // A block whose text the app computes gives the revision of its text: a raster of
    // another revision is dropped and made again, so a changed text never shows stale.
    // Given composite, the raster is set as cr's source where it lands and composite
    // is called in place of painting it (to survey a paint without painting); a
    // raster left packed is stood for by a surface of its size (see packedStandIn).
    void drawBlock(cairo_t* cr, const TextBlock& block, double x, double y, double deviceScale,
                   std::uint64_t revision = 0, const std::function<void(cairo_t*)>& composite = {});

    // The raster of block at deviceScale, made on first use.
    const BlockRaster& raster(const TextBlock& block, double deviceScale, std::uint64_t revision = 0);

    std::size_t rasterCount() const { return rasters_.size(); }
    std::size_t memoryBytes() const { return rasters_.bytes(); }   // pixel memory of every cached raster
    // 0 (the default) leaves only the count limit.
    void setByteBudget(std::size_t bytes) { byteBudget_ = bytes; }
    std::size_t byteBudget() const { return byteBudget_; }
    void clear() { rasters_.clear(); }
    // Starts a paint: rasters used from now on are kept until the next one (until
    // the next aim, once a look-ahead aims).
    void beginPaint() { rasters_.beginPaint(); }
    // A look-ahead aims: what is used from now on, by paints or ahead, is kept
    // until its next aim.
    void beginAim() { rasters_.beginAim(); }
    // Lays out and rasterises a stored block ahead of its first paint, or keeps it as it is.
    void prefetch(const TextBlock& block, double deviceScale);
    // Packs one raster the latest paint did not use; false when none is left to pack.
    bool packOne() { return rasters_.packOneUnpainted(); }
    // Unpacks one raster the latest paint drew packed; false when none is left.
    bool unpackOne() { return rasters_.unpackOnePainted(); }
    bool drewPacked() const { return rasters_.drewPacked(); }
    // Lets go of the surfaces the latest paint did not use that were packed before.
    void dropUnpainted() { rasters_.dropUnpaintedSurfaces(); }
    // Evicts, least recently used first, what the current epoch has not used, until
    // the limits hold. Making a raster does so by itself until a look-ahead aims;
    // then the look-ahead calls it once its aim is done.
    void trim();

private:
    using Key = std::pair<std::string, double>;   // the block's name and the device scale

    BlockRaster rasterise(const TextBlock& block, double deviceScale, std::uint64_t revision);

    TextEngine& engine_;
    std::size_t capacity_;
    std::size_t byteBudget_ = 0;
    RasterLru<Key, BlockRaster> rasters_;

    using Entry = RasterLru<Key, BlockRaster>::Entry;
    Entry& entry(const TextBlock& block, double deviceScale, std::uint64_t revision);
};

}  // namespace amud::text
