// SPDX-License-Identifier: MIT
// Rasters of drawing pieces, made once per device scale and then only
// composited. A raster covers only the pixels of the piece that have ink, in
// device pixels, and remembers where its top-left pixel stands from the
// drawing's origin. The cache keeps the most recently used rasters within a
// byte budget, like the text blocks' cache, but never evicts a raster the
// current paint (or, once a look-ahead aims, anything since its latest aim) has used:
// on a dense screen one page's rasters may pass the budget, and evicting them
// would make every frame rasterise them again.
#pragma once

#include "render/drawing.hpp"
#include "render/paint_survey.hpp"
#include "text/raster_lru.hpp"

#include <cstddef>
#include <utility>
#include <vector>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace amud::art {

struct ArtRaster {
    cairo_surface_t* surface = nullptr;  // ARGB32, premultiplied; none when the piece has no ink
    int pixelX = 0, pixelY = 0;          // top-left, device pixels from the drawing's origin
    int pixelWidth = 0, pixelHeight = 0;
    PixelBox opaque;                     // a rectangle of it with no transparency, its own pixels from its top-left
    bool flat = false;                   // every pixel the same (a plain sheet)
    // Where its ink lies, in boxes of its own pixels that hold every pixel that
    // is not transparent, for a piece its motion zooms; empty when they would
    // hold most of it, or the piece is never resampled.
    std::vector<PixelBox> ink;
    double deviceScale = 1;

    std::size_t bytes() const;
};

// A large rectangle of the surface's pixels within which every pixel is opaque:
// all of it without alpha; else, of the rectangles as wide as some row's longest
// opaque run that stretch over the rows around it whose runs hold it, the
// largest. Empty when there is none.
PixelBox opaqueArea(cairo_surface_t* surface);
// Whether every pixel of the 32-bit image surface is the same (what RGB24 leaves
// unused aside).
bool isFlat(cairo_surface_t* surface);
// Boxes that hold every pixel of the ARGB32 surface that is not transparent:
// in bands of rows, the runs of columns with ink, runs a short gap apart taken
// as one and a band's runs joined to the same runs above them. Empty when they
// would hold more than three quarters of it (or it has no alpha): the raster
// is then all ink as far as painting is concerned.
std::vector<PixelBox> inkBoxes(cairo_surface_t* surface);

class ArtRasterCache {
public:
    explicit ArtRasterCache(std::size_t byteBudget);
    ArtRasterCache(const ArtRasterCache&) = delete;
    ArtRasterCache& operator=(const ArtRasterCache&) = delete;

    // Starts a paint: rasters used from now on are kept until the next one (until
    // the next aim, once a look-ahead aims).
    void beginPaint() { rasters_.beginPaint(); }
    // A look-ahead aims: what is used from now on, by paints or ahead, is kept
    // until its next aim.
    void beginAim() { rasters_.beginAim(); }

    // The raster of the piece at the scale, made on first use, for the paint.
    const ArtRaster& raster(const Drawing& drawing, const DrawingPiece& piece, double deviceScale);
    // The same, or its packed pixels (then its surface is null) when the paint can
    // draw them as they are (see text::RasterLru::packedForPaint).
    struct ForPaint {
        const ArtRaster& raster;
        const text::PackedPixels* packed;
    };
    ForPaint rasterForPaint(const Drawing& drawing, const DrawingPiece& piece, double deviceScale, bool canPaintPacked);
    // Makes the raster ahead of its first paint, or keeps it as it is.
    void prefetch(const Drawing& drawing, const DrawingPiece& piece, double deviceScale);
    // Packs one raster the latest paint did not use; false when none is left to pack.
    bool packOne() { return rasters_.packOneUnpainted(); }
    // Unpacks one raster the latest paint drew packed; false when none is left.
    bool unpackOne() { return rasters_.unpackOnePainted(); }
    bool drewPacked() const { return rasters_.drewPacked(); }
    // Lets go of the surfaces the latest paint did not use that were packed before.
    void dropUnpainted() { rasters_.dropUnpaintedSurfaces(); }
    // Evicts, least recently used first, what the current epoch has not used, until
    // the budget holds; the latest grounds packed small stay beyond it. Making a
    // raster does so by itself until a look-ahead aims; then the look-ahead calls
    // it once its aim is done, so that what its later scouts use again is not
    // evicted and made anew in the same aim.
    void trim();

    // Whether a raster of the drawing is kept packed small past the budget, as
    // grounds are (see trim).
    bool keepsPackedGround(const Drawing& drawing) const;
    // Drops every raster of the drawing's pieces, before the drawing itself goes.
    void forget(const Drawing& drawing);

    // A full-stage ground packed to a sixteenth or less costs under 200 KiB at a
    // dense phone's scale, and its parsed drawing as much again; made again, it
    // costs some 10 ms and, for a moment, its whole raster and librsvg's scratch.
    // This many of the latest stay beyond the budget: enough for the main menu's
    // and the seven of the pages it leads to (a walker comes back to it from
    // everywhere) with those just walked. The grounds of pages walked further
    // back are made again once within reach, in the look-ahead's time; keeping
    // all twenty-one of the app's would hold some 1.5 MB more at a walk's peak.
    static constexpr std::size_t packedGroundsKept = 12;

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
    text::RasterLru<Key, ArtRaster> rasters_;

    using Lru = text::RasterLru<Key, ArtRaster>;
    using Entry = Lru::Entry;
    Entry& entry(const Drawing& drawing, const DrawingPiece& piece, double deviceScale);
};

// Draws a piece straight from its vectors into cr's user space (the drawing's
// local units), for targets that are not pixels (a PDF) and for rasterising.
void renderPiece(cairo_t* cr, const Drawing& drawing, const DrawingPiece& piece);

}  // namespace amud::art
