// SPDX-License-Identifier: MIT
// The screen as an image: the stage painted exactly as the window paints it,
// centred and letterboxed in an image surface of a given pixel size. A shot
// writes one to a PNG; the tests read its pixels and the figures time its paint.
#pragma once

#include "render/frame_damage.hpp"

#include <cstdint>
#include <string>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

namespace amud {

class Renderer;
class Stage;

class StageImage {
public:
    StageImage(int pixelWidth, int pixelHeight);
    explicit StageImage(double scale);   // 480·scale × 800·scale pixels
    ~StageImage();
    StageImage(const StageImage&) = delete;
    StageImage& operator=(const StageImage&) = delete;

    void paint(Renderer& renderer, const Stage& stage);
    // Paints only where the stage changed since the last frame painted here
    // through damage; returns the rectangles painted.
    const std::vector<PixelBox>& paint(Renderer& renderer, const Stage& stage, FrameDamage& damage);

    // Writes the image to a PNG; returns an error text, or an empty string on success.
    std::string writePng(const std::string& path) const;

    // The colour of one pixel, 0xrrggbb.
    std::uint32_t pixel(int x, int y) const;
    cairo_surface_t* surface() const { return surface_; }

private:
    cairo_surface_t* surface_;
};

// Writes the current screen to a PNG at 480·scale × 800·scale pixels. Returns an
// error text, or an empty string on success.
std::string writeShot(Renderer& renderer, const Stage& stage, const std::string& path, double scale);

}  // namespace amud
