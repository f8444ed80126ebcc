// SPDX-License-Identifier: MIT
// Composites a drawing's cached rasters onto cairo: a button's drawing shows
// the group of its state, a clip's moving layers stand, scale, fade and clip
// where its motion puts them on its current frame. A piece at rest lands on
// whole device pixels, so still artwork stays as crisp as it was rasterised.
// On a target that is not an image (a PDF), pieces are drawn as vectors.
#pragma once

#include "app/button.hpp"
#include "render/art_raster_cache.hpp"
#include "render/drawing.hpp"
#include "render/paint_survey.hpp"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

typedef struct _cairo cairo_t;

namespace amud::art {

// A piece that later pieces of the same paint cover opaque, pixel for pixel, in
// parts: there the piece's own pixels never show, and only the rest is painted.
struct HiddenPart {
    std::size_t order = 0;         // the piece's place among the pieces the paint composites
    std::uint64_t drawing = 0;     // its drawing's serial and its index there, as a check
    std::uint64_t piece = 0;
    std::vector<PixelBox> shown;   // device pixels: what of the piece is still painted
};

class ArtPainter {
public:
    explicit ArtPainter(ArtRasterCache& rasters) : rasters_(rasters) {}

    // Paints with the drawing's origin at cr's user-space origin. Given a survey,
    // it records each piece there in place of compositing it.
    void paint(cairo_t* cr, const Drawing& drawing, int frame, ButtonState state = ButtonState::Up,
               PaintSurvey* survey = nullptr);

    // Each piece composited is numbered, from the start of the stage's paint, so
    // that a paint and its survey name the same piece alike (a survey records the
    // number with the piece). Pieces composited into a masked group are not
    // numbered: how often its content is painted depends on how the group is made.
    void beginStage() { composites_ = 0; }
    // Whether to number pieces from now on; returns whether it did before.
    bool numberComposites(bool on)
    {
        std::swap(on, numbering_);
        return on;
    }
    // What the paints from now on leave out of the pieces so numbered, in order
    // of their numbers; none, and every piece is painted whole.
    void leaveOut(std::vector<HiddenPart> parts) { hidden_ = std::move(parts); }

private:
    void paintPiece(cairo_t* cr, const Drawing& drawing, const DrawingPiece& piece, const LayerPose& pose, Point anchor,
                    PaintSurvey* survey);
    const HiddenPart* hiddenPartOf(std::size_t order, const Drawing& drawing, const DrawingPiece& piece) const;

    ArtRasterCache& rasters_;
    std::size_t composites_ = 0;
    bool numbering_ = true;
    std::vector<HiddenPart> hidden_;
};

// Device pixels per user unit under cr's current matrix.
double deviceScaleOf(cairo_t* cr);

// With raster set as cr's source at its pixel place (user units its pixels),
// resampled: clips to where the raster's ink can reach, when the clip is one
// rectangle of whole device pixels and the raster has ink boxes. The rest would
// composite only transparent pixels, which OVER leaves as they were; what is
// painted is the very same pixels.
void clipToInk(cairo_t* cr, const ArtRaster& raster);

}  // namespace amud::art
