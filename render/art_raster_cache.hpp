// SPDX-License-Identifier: MIT
// Rasters of drawing pieces, made once per device scale and then only
// composited. A raster covers only the pixels of the piece that have ink, in
// device pixels, and remembers where its top-left pixel stands from the
// drawing's origin. The cache keeps the most recently used rasters within a
// byte budget, like the text blocks' cache, but never evicts a raster the
// current paint has used:
// on a dense screen one page's rasters may pass the budget, and evicting them
// would make every frame rasterise them again.
#pragma once

#include "render/drawing.hpp"
#include "text/raster_lru.hpp"

#include <cstddef>
#include <utility>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace amud::art {

struct ArtRaster {
    cairo_surface_t* surface = nullptr;  // ARGB32, premultiplied; none when the piece has no ink
    int pixelX = 0, pixelY = 0;          // top-left, device pixels from the drawing's origin
    int pixelWidth = 0, pixelHeight = 0;
    double deviceScale = 1;

    std::size_t bytes() const;
};

class ArtRasterCache {
public:
    explicit ArtRasterCache(std::size_t byteBudget);
    ArtRasterCache(const ArtRasterCache&) = delete;
    ArtRasterCache& operator=(const ArtRasterCache&) = delete;

    // Starts a paint (or a look-ahead's aim): rasters used from now on are kept
    // until the next one.
    void beginPaint() { ++paint_; }

    // The raster of the piece at the scale, made on first use.
    const ArtRaster& raster(const Drawing& drawing, const DrawingPiece& piece, double deviceScale);

    std::size_t rasterCount() const { return rasters_.size(); }
    std::size_t memoryBytes() const { return rasters_.bytes(); }
    std::size_t hits() const { return hits_; }
    std::size_t misses() const { return misses_; }
    void clear() { rasters_.clear(); }

private:
    using Key = std::pair<const DrawingPiece*, long long>;   // the piece, and the scale in 1/4096ths

    std::size_t byteBudget_;
    std::size_t hits_ = 0;
    std::size_t misses_ = 0;
    std::size_t paint_ = 0;
    // Each entry's lastUse is the last paint that used it.
    text::RasterLru<Key, ArtRaster> rasters_;
};

// Draws a piece straight from its vectors into cr's user space (the drawing's
// local units), for targets that are not pixels (a PDF) and for rasterising.
void renderPiece(cairo_t* cr, const Drawing& drawing, const DrawingPiece& piece);

}  // namespace amud::art
