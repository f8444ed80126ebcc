// SPDX-License-Identifier: MIT
// A stage image paints the stage exactly as the window does, so a shot, a test's
// pixel and a figure's frame all see what the window would show.
#include "render/shot.hpp"

#include "app/geometry.hpp"
#include "render/renderer.hpp"

#include <cairo.h>

#include <cmath>

namespace amud {

StageImage::StageImage(int pixelWidth, int pixelHeight)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, pixelWidth, pixelHeight))
{
}

// Each side is rounded to whole pixels by itself, so the image may miss the stage's exact ratio by
// a fraction: a scale of 0.333 gives 159.84 × 266.4, which becomes 160 × 266.
StageImage::StageImage(double scale)
    : StageImage(static_cast<int>(std::lround(stageWidth * scale)), static_cast<int>(std::lround(stageHeight * scale)))
{
}

StageImage::~StageImage() { cairo_surface_destroy(surface_); }

void StageImage::paint(Renderer& renderer, const Stage& stage)
{
    // The fitting comes first because it sets the matrix from stage units to pixels that the
    // renderer's paint works under, and fills the margins that paint leaves alone.
    cairo_t* cr = cairo_create(surface_);
    fitStageToSurface(cr, cairo_image_surface_get_width(surface_), cairo_image_surface_get_height(surface_),
                      renderer.letterboxRgb(stage));
    renderer.paint(cr, stage);
    cairo_destroy(cr);
    // Cairo may hold drawing back; the flush brings it into the image's memory, which pixel()
    // reads directly.
    cairo_surface_flush(surface_);
}

const std::vector<PixelBox>& StageImage::paint(Renderer& renderer, const Stage& stage, FrameDamage& damage)
{
    // Unlike the whole paint, this one hands over the context with its identity matrix and passes
    // the pixel size along with it.
    cairo_t* cr = cairo_create(surface_);
    const auto& painted = damage.paint(cr, cairo_image_surface_get_width(surface_),
                                       cairo_image_surface_get_height(surface_), renderer, stage);
    cairo_destroy(cr);
    cairo_surface_flush(surface_);
    return painted;
}

std::uint32_t StageImage::pixel(int x, int y) const
{
    // The stride counts bytes and may include padding, so the row is found on the byte pointer
    // before the cast to 32-bit pixels. The top byte of an RGB24 pixel is undefined and is masked
    // off. The caller must keep x and y inside the image.
    const auto* row = cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
    return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xffffff;
}

std::string StageImage::writePng(const std::string& path) const
{
    const cairo_status_t status = cairo_surface_write_to_png(surface_, path.c_str());
    return status == CAIRO_STATUS_SUCCESS ? std::string() : std::string(cairo_status_to_string(status));
}

std::string writeShot(Renderer& renderer, const Stage& stage, const std::string& path, double scale)
{
    StageImage image(scale);
    image.paint(renderer, stage);
    return image.writePng(path);
}

}  // namespace amud
