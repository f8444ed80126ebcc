// SPDX-License-Identifier: MIT
// Paints the stage onto a cairo context: the window and amud-sim's shots share
// this code, so a screenshot of either shows the same pixels. The context's
// matrix maps stage units to device pixels; everything is drawn as vectors at
// that scale, never scaled up from a 480 × 800 bitmap.
#pragma once

#include "text/block_raster.hpp"
#include "text/text_engine.hpp"

#include <memory>

typedef struct _cairo cairo_t;

namespace amud {

class Stage;

// The colour around the stage where the window's shape differs from it.
inline constexpr unsigned backgroundRgb = 0x14181f;

// Paints stages. It owns the text engine and the cache of rasterised blocks,
// so a block is laid out and rasterised once and then only copied; the window
// and the simulator each keep one renderer for their whole run.
class Renderer {
public:
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Paints the whole 480 × 800 stage in stage units.
    void paint(cairo_t* cr, const Stage& stage);

    const text::BlockRasterCache& rasters() const { return rasters_; }

private:
    std::unique_ptr<text::TextEngine> engine_;
    text::BlockRasterCache rasters_;
};

// Sets up cr to map the stage, centred and uniformly scaled, onto a surface of
// the given pixel size, and fills the margins with the background colour.
void fitStageToSurface(cairo_t* cr, int pixelWidth, int pixelHeight);

}  // namespace amud
