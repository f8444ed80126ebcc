// SPDX-License-Identifier: MIT
// The window, painted in software: cairo draws straight into the window's own
// surface, which costs no GPU context to set up (that alone would cost more
// start-up time than everything else together). The 480 × 800 stage is scaled
// to fit the window and centred, the bars beside it in the letterbox colour.
#pragma once

#include "app/geometry.hpp"
#include "render/frame_damage.hpp"
#include "render/renderer.hpp"

#include <SDL.h>

#include <functional>

namespace amud {

class Stage;

class Window {
public:
    // Paints into a window the launcher opened (at the stage's size), which
    // outlives this.
    explicit Window(SDL_Window* window) : window_(window) {}
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Gives the window the app's icon, drawn from its SVG; without one the window
    // keeps the system's. Not worth delaying the first frame for.
    void setIcon();

    void toggleFullScreen();

    Renderer& renderer() { return renderer_; }

    // Device pixels per stage unit, as the stage is fitted to the window's surface.
    double deviceScale() const;

    // Window coordinates (as mouse events give them) to stage units.
    Point toStage(int x, int y) const;

    // Draws the stage into the window's framebuffer and shows it: only what
    // changed since the last frame, unless the framebuffer lost it.
    void paint(const Stage& stage);
    // The window's pixels were lost (exposed): the next paint paints them all.
    void repaintWhole() { damage_.repaintWhole(); }

    // Called once, after the first frame has been shown.
    std::function<void()> onFirstFramePresented;

private:
    Renderer renderer_;
    FrameDamage damage_;
    SDL_Window* window_;
    // The framebuffer the last frame went to; another one holds none of it.
    const SDL_Surface* paintedSurface_ = nullptr;
    const void* paintedPixels_ = nullptr;
    bool firstFramePresented_ = false;
};

}  // namespace amud
