// SPDX-License-Identifier: MIT
// Paints the stage onto a cairo context: the window and amud-sim's shots share
// this code, so a screenshot of either shows the same pixels. The context's
// matrix maps stage units to device pixels; artwork is rasterised at that scale
// once and then composited, never scaled up from a 480 × 800 bitmap.
#pragma once

#include "render/art_library.hpp"
#include "render/art_painter.hpp"
#include "render/art_raster_cache.hpp"
#include "render/mask_groups.hpp"
#include "render/paint_survey.hpp"
#include "text/block_raster.hpp"
#include "text/text_engine.hpp"

#include <cstdint>
#include <memory>
#include <vector>

typedef struct _cairo cairo_t;

namespace amud {

class DisplayObject;
class Stage;

// The colour around the stage on a page that has no ground.
inline constexpr unsigned backgroundRgb = 0x14181f;

// Paints stages. It owns the text engine, the cache of rasterised blocks, the
// artwork and the cache of its rasters, so a block or a drawing is rasterised
// once and then only copied; the window and the simulator each keep one
// renderer for their whole run.
class Renderer {
public:
    // The art files must outlive the renderer.
    explicit Renderer(const art::ArtFiles& art = art::ArtFiles::embedded());
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Paints the whole 480 × 800 stage in stage units: the page's ground (or a
    // plain background), then every shown object with its drawing beneath its
    // children, or a labelled placeholder where it has no drawing yet.
    void paint(cairo_t* cr, const Stage& stage);
    // The same paint, given that the stage was surveyed just before under cr's
    // matrix: where the survey found a piece covered by a later one that lands
    // opaque pixel for pixel, the piece is left out, to the very same pixels.
    void paintSurveyed(cairo_t* cr, const Stage& stage);
    // Paints the stage, fitted and letterboxed as fitStageToSurface does, within
    // each of the device rectangles in turn, cr's matrix being the identity: there,
    // the same pixels as a whole paint, given that the stage was surveyed just
    // before and that each rectangle holds all or nothing of every item the survey
    // says must stay whole. What the survey found covered is left out, as by
    // paintSurveyed. One rectangle at a time keeps every group and
    // composite as small as its rectangle.
    void paintWithin(cairo_t* cr, int pixelWidth, int pixelHeight, const Stage& stage,
                     const std::vector<PixelBox>& boxes);

    // Walks the same paint without painting, recording what each step would
    // composite, under cr's matrix and clip, into the survey. Makes what the paint
    // would make (rasters, layouts) and nothing else.
    void survey(cairo_t* cr, const Stage& stage, PaintSurvey& survey);

    // How many device pixels of pieces the latest survey found covered by later
    // ones, which the paint that follows it leaves out.
    long long hiddenPixels() const { return hiddenPixels_; }
    // The colour around the stage on the page shown now.
    unsigned letterboxRgb(const Stage& stage);

    // The drawing that shows the node (parsed on first use); null when it has none.
    const art::Drawing* drawingOf(const DisplayObject& node);

    // Rasterising ahead (see render/look_ahead.hpp). Once a look-ahead aims, the
    // caches keep everything used since its latest aim, the screen's paints
    // included, instead of only what the last paint used.
    void beginAim();
    void prefetch(const art::Drawing& drawing, const art::DrawingPiece& piece, double deviceScale);
    void prefetch(const text::TextBlock& block, double deviceScale);
    // Packs one raster that the latest paint did not use (see text/raster_lru.hpp);
    // false when none is left to pack.
    bool packOne();
    // While a look-ahead aims, a paint draws a packed raster without unpacking it
    // (see text/raster_lru.hpp); this unpacks one that the latest paint drew so, for
    // the frames that follow; false when none is left.
    bool unpackOne();
    bool drewPacked() const { return artRasters_.drewPacked() || rasters_.drewPacked(); }
    // Evicts rasters over the caches' budgets and lets go of the parsed drawings
    // (with their rasters) that the current paint, or the look-ahead's current aim,
    // has not used, but for a few recent ones, and of the masked groups' pixels
    // when no masked object was painted, or the screen is still.
    void releaseUnused(bool screenStill = false);

    // The memory of every kept raster, drawings' and blocks', packed or not.
    std::size_t rasterBytes() const { return artRasters_.memoryBytes() + rasters_.memoryBytes(); }
    // The memory the masked groups' pixels hold between paints.
    std::size_t maskGroupBytes() const { return groups_.heldBytes(); }

    const text::BlockRasterCache& rasters() const { return rasters_; }
    const art::ArtRasterCache& artRasters() const { return artRasters_; }
    art::ArtLibrary& art() { return art_; }

private:
    void beginPaint();
    void endPaint(const Stage& stage);
    void paintStage(cairo_t* cr, const Stage& stage);
    void paintNode(cairo_t* cr, const DisplayObject& node);
    void paintOwnDrawing(cairo_t* cr, const DisplayObject& node, const art::Drawing* drawing);
    void paintMasked(cairo_t* cr, const DisplayObject& node, const art::Drawing* drawing, const DisplayObject& mask,
                     const art::Drawing& maskDrawing);
    void paintChildren(cairo_t* cr, const DisplayObject& node, const DisplayObject* except);
    void planHiddenParts(const PaintSurvey& survey);

    std::unique_ptr<text::TextEngine> engine_;
    text::BlockRasterCache rasters_;
    art::ArtLibrary art_;
    art::ArtRasterCache artRasters_;
    art::ArtPainter painter_;
    MaskGroups groups_;
    PaintSurvey* survey_ = nullptr;   // while surveying, instead of painting
    std::uint64_t placeholdersSurveyed_ = 0;
    // How the last survey found each masked group painted: by MaskGroups, over
    // which pixels, or by cairo's groups.
    struct GroupPlan {
        const DisplayObject* node;
        bool own;
        PixelBox span;
    };
    std::vector<GroupPlan> groupPlans_;
    int ownGroupsSurveyed_ = 0;   // the survey is within this many of them
    PixelBox groundCover_;        // where the surveyed ground is opaque
    std::vector<art::HiddenPart> hiddenParts_;   // what the latest survey found covered
    long long hiddenPixels_ = 0;
    bool paintingParts_ = false;
    bool aiming_ = false;
};

// Sets up cr to map the stage, centred and uniformly scaled, onto a surface of
// the given pixel size, and fills the margins with the letterbox colour.
void fitStageToSurface(cairo_t* cr, int pixelWidth, int pixelHeight, unsigned letterboxRgb = backgroundRgb);
// The same matrix, without painting the margins.
void mapStageToSurface(cairo_t* cr, int pixelWidth, int pixelHeight);

}  // namespace amud
