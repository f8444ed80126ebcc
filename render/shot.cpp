// SPDX-License-Identifier: MIT
// A shot paints the stage exactly as the window does, into a PNG of the
// requested scale.
#include "render/shot.hpp"

#include "app/geometry.hpp"
#include "render/renderer.hpp"

#include <cairo.h>

#include <cmath>

namespace amud {

std::string writeShot(Renderer& renderer, const Stage& stage, const std::string& path, double scale)
{
    const int width = static_cast<int>(std::lround(stageWidth * scale));
    const int height = static_cast<int>(std::lround(stageHeight * scale));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    fitStageToSurface(cr, width, height, renderer.letterboxRgb(stage));
    renderer.paint(cr, stage);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    return status == CAIRO_STATUS_SUCCESS ? std::string() : std::string(cairo_status_to_string(status));
}

}  // namespace amud
