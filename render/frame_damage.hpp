// SPDX-License-Identifier: MIT
// Painting only what changed. A target that keeps its pixels from frame to frame
// (the window's framebuffer, amud-sim's frame image) needs, for the next frame,
// only the pixels where that frame differs from the one it holds. Those are found
// by surveying the paint (render/paint_survey.hpp) and comparing it with the last
// frame's survey: the items of both, matched in drawing order, and every item
// without an equal partner is damage, in the pixels it touched before and those
// it touches now; an item that only changed its clip (a reveal) damages only
// what one of its clips holds and the other not wholly, and a flat one that only
// moved (a sheet sliding) only what one of its places covers and the other not.
// The damage is a few rectangles, each painted on its own, clipped to it, which
// gives there exactly what a whole paint would: a rectangle holds all or none of
// every item whose pixels depend on how much of it is composited
// (PaintItem::staysWhole), and a masked group stands where a whole paint puts it.
// The rest stays as it was.
#pragma once

#include "render/paint_survey.hpp"

#include <vector>

typedef struct _cairo cairo_t;

namespace amud {

class Renderer;
class Stage;

class FrameDamage {
public:
    // The target's pixels are not the last frame's any more (new, resized,
    // exposed): the next paint paints all of it.
    void repaintWhole() { known_ = false; }

    // Paints the stage onto cr's target, of pixelWidth × pixelHeight, which must
    // hold the last frame painted through this (unless repaintWhole was called),
    // fitted and letterboxed as fitStageToSurface does. Returns the device
    // rectangles painted: the whole target, a few rectangles, or none when the
    // frame shows nothing new.
    const std::vector<PixelBox>& paint(cairo_t* cr, int pixelWidth, int pixelHeight, Renderer& renderer,
                                       const Stage& stage);

private:
    void findDamage();
    void addClipChange(const PaintItem& before, const PaintItem& now);
    void addPlaceChange(const PaintItem& before, const PaintItem& now);
    void add(const PixelBox& box);
    void mergeBoxes();
    void separateBoxes();
    void keepWhole();

    PaintSurvey last_, next_;
    int width_ = 0, height_ = 0;
    unsigned letterbox_ = 0;
    bool known_ = false;
    std::vector<PixelBox> boxes_;
};

}  // namespace amud
