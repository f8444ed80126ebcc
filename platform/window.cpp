// SPDX-License-Identifier: MIT
// cairo's RGB24 is SDL's RGB888 (32 bits, the top byte unused), so the stage is
// drawn straight into the window's surface; any other window format gets a
// converting blit from a cairo image.
#include "platform/window.hpp"

#include "app/stage.hpp"
#include "render/art_files.hpp"
#include "render/icon_raster.hpp"

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace amud {

// Asks SDL for the current state on each call and keeps no flag here, so it stays right when
// something other than this method changed the mode.
void Window::toggleFullScreen()
{
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the bit of SDL_WINDOW_FULLSCREEN, so either kind of
    // full screen counts as full and is left.
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

double Window::deviceScale() const
{
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface || surface->w <= 0 || surface->h <= 0)
        return 1;
    // The smaller ratio lets the whole stage fit: a 1440 × 1600 surface gives min(3, 2) = 2, with
    // bars left and right.
    return std::min(surface->w / stageWidth, surface->h / stageHeight);
}

// Undoes the fit that deviceScale describes. With a 720 × 800 window on a 1440 × 1600 surface,
// (360, 400) becomes pixel (720, 800); the side bar is 240 wide and the scale 2, so the result is
// (240, 400). Points on the left or top bar come out negative.
Point Window::toStage(int x, int y) const
{
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    const int pw = surface ? surface->w : ww;
    const int ph = surface ? surface->h : wh;
    const double px = ww > 0 ? x * double(pw) / ww : x;
    const double py = wh > 0 ? y * double(ph) / wh : y;
    const double scale = std::min(pw / stageWidth, ph / stageHeight);
    return {(px - (pw - stageWidth * scale) / 2) / scale, (py - (ph - stageHeight * scale) / 2) / scale};
}

void Window::paint(const Stage& stage)
{
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface || surface->w <= 0 || surface->h <= 0)
        return;
    const bool direct = surface->format->format == SDL_PIXELFORMAT_RGB888
        || surface->format->format == SDL_PIXELFORMAT_ARGB8888;
    SDL_Surface* target = direct ? surface
                                 : SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32,
                                                                  SDL_PIXELFORMAT_RGB888);
    if (!target)
        return;
    SDL_LockSurface(target);
    // A converting blit's image is new each frame, and a new framebuffer holds nothing.
    if (!direct || surface != paintedSurface_ || surface->pixels != paintedPixels_)
        damage_.repaintWhole();
    // Kept only to compare with the next frame's surface, never to read through.
    paintedSurface_ = surface;
    paintedPixels_ = surface->pixels;
    // The canvas borrows the target's pixels, so cairo is flushed and destroyed before the surface
    // is unlocked or freed.
    cairo_surface_t* canvas = cairo_image_surface_create_for_data(
        static_cast<unsigned char*>(target->pixels), CAIRO_FORMAT_RGB24, target->w, target->h, target->pitch);
    cairo_t* cr = cairo_create(canvas);
    const std::vector<PixelBox>& painted = damage_.paint(cr, target->w, target->h, renderer_, stage);
    cairo_destroy(cr);
    cairo_surface_flush(canvas);
    cairo_surface_destroy(canvas);
    SDL_UnlockSurface(target);
    // SDL does not blit locked surfaces, so this follows the unlock.
    if (!direct) {
        SDL_BlitSurface(target, nullptr, surface, nullptr);
        SDL_FreeSurface(target);
    }
    // An unchanged frame shows nothing, and does not count as the first one presented.
    if (painted.empty())
        return;
    std::vector<SDL_Rect> rects;
    rects.reserve(painted.size());
    for (const PixelBox& box : painted)
        rects.push_back({box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0});
    SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
    // Set before the call, so a callback that paints again is not called twice.
    if (!firstFramePresented_) {
        firstFramePresented_ = true;
        if (onFirstFramePresented)
            onFirstFramePresented();
    }
}

void Window::setIcon()
{
    constexpr int iconSize = 128;
    std::vector<std::uint32_t> pixels = art::iconPixels(art::ArtFiles::embedded(), iconSize);
    if (pixels.empty())
        return;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), iconSize, iconSize, 32, iconSize * 4,
                                                           SDL_PIXELFORMAT_ARGB8888);
    if (!icon)
        return;
    // SDL takes its own copy of the icon, so the surface and the pixels it borrows can go
    // afterwards.
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

}  // namespace amud
