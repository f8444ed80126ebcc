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

typedef struct _cairo cairo_t;

namespace amud::art {

class ArtPainter {
public:
    explicit ArtPainter(ArtRasterCache& rasters) : rasters_(rasters) {}

    // Paints with the drawing's origin at cr's user-space origin. Given a survey,
    // it records each piece there in place of compositing it.
    void paint(cairo_t* cr, const Drawing& drawing, int frame, ButtonState state = ButtonState::Up,
               PaintSurvey* survey = nullptr);

private:
    void paintPiece(cairo_t* cr, const Drawing& drawing, const DrawingPiece& piece, const LayerPose& pose, Point anchor,
                    PaintSurvey* survey);

    ArtRasterCache& rasters_;
};

// Device pixels per user unit under cr's current matrix.
double deviceScaleOf(cairo_t* cr);

}  // namespace amud::art
