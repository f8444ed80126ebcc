// SPDX-License-Identifier: MIT
// A layer's pose is applied about its anchor: a local point p is drawn at
// anchor + scale·(p − anchor) + (x, y); its clip rectangle stays where the
// drawing's own units put it, so a reveal stands still while content moves.
#include "render/art_painter.hpp"

#include "render/faded_over.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <vector>

namespace amud::art {

namespace {

bool isPixelTarget(cairo_t* cr)
{
    return cairo_surface_get_type(cairo_get_target(cr)) == CAIRO_SURFACE_TYPE_IMAGE;
}

// The matrix is a plain scale and shift: a raster can be copied pixel for pixel.
bool isAxisAligned(cairo_t* cr, double scale)
{
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    return m.xy == 0 && m.yx == 0 && std::abs(m.xx - scale) < 1e-9 && std::abs(m.yy - scale) < 1e-9;
}

// Paints the piece (cr's matrix the identity), or only what of it hidden leaves
// shown, one rectangle at a time: each pixel is composited on its own, so those
// that are painted come out as in a paint of all.
template <typename Paint>
void paintShown(cairo_t* cr, const HiddenPart* hidden, Paint paint)
{
    if (!hidden) {
        paint();
        return;
    }
    for (const PixelBox& box : hidden->shown) {
        cairo_save(cr);
        cairo_rectangle(cr, box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
        cairo_clip(cr);
        paint();
        cairo_restore(cr);
    }
}

}  // namespace

double deviceScaleOf(cairo_t* cr)
{
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    if (matrix.xy == 0 && matrix.yx == 0)
        return std::abs(matrix.xx);
    return std::hypot(matrix.xx, matrix.yx);
}

// cairo places the resampling by the middle of the area it composites, which
// must stay what it was: a row and a column across the whole clip, through the
// raster, keep the clip's extent over the raster as it was, and they are pixels
// the paint composites anyway.
void clipToInk(cairo_t* cr, const ArtRaster& raster)
{
    if (raster.ink.empty())
        return;
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    cairo_identity_matrix(cr);
    cairo_rectangle_list_t* clip = cairo_copy_clip_rectangle_list(cr);
    PixelBox bounds;
    if (clip->status == CAIRO_STATUS_SUCCESS && clip->num_rectangles == 1) {
        const cairo_rectangle_t& r = clip->rectangles[0];
        const PixelBox whole {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.x + r.width),
                              static_cast<int>(r.y + r.height)};
        if (whole.x0 == r.x && whole.y0 == r.y && whole.x1 == r.x + r.width && whole.y1 == r.y + r.height)
            bounds = whole;
    }
    cairo_rectangle_list_destroy(clip);
    // Device pixels around raster pixels: a resampled pixel reads the raster
    // pixels beside the point it stands for, so a raster pixel and one more
    // device pixel on each side.
    auto onDevice = [&](const PixelBox& box, int rasterMargin, int deviceMargin) {
        const int xs[2] = {raster.pixelX + box.x0 - rasterMargin, raster.pixelX + box.x1 + rasterMargin};
        const int ys[2] = {raster.pixelY + box.y0 - rasterMargin, raster.pixelY + box.y1 + rasterMargin};
        double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
        for (const int x : xs) {
            for (const int y : ys) {
                double dx = x, dy = y;
                cairo_matrix_transform_point(&matrix, &dx, &dy);
                left = std::min(left, dx), right = std::max(right, dx);
                top = std::min(top, dy), bottom = std::max(bottom, dy);
            }
        }
        return PixelBox {static_cast<int>(std::floor(left)) - deviceMargin, static_cast<int>(std::floor(top)) - deviceMargin,
                         static_cast<int>(std::ceil(right)) + deviceMargin,
                         static_cast<int>(std::ceil(bottom)) + deviceMargin};
    };
    const PixelBox shown = intersect(onDevice({0, 0, raster.pixelWidth, raster.pixelHeight}, 0, 0), bounds);
    // Where the raster meets the clip only in a sliver, its middle may not lie
    // within what cairo takes as the raster's extent: painted whole, as before.
    constexpr int leastSide = 8;
    if (shown.x1 - shown.x0 < leastSide || shown.y1 - shown.y0 < leastSide) {
        cairo_set_matrix(cr, &matrix);
        return;
    }
    const int middleX = (shown.x0 + shown.x1) / 2, middleY = (shown.y0 + shown.y1) / 2;
    cairo_new_path(cr);
    cairo_rectangle(cr, bounds.x0, middleY, bounds.x1 - bounds.x0, 1);
    cairo_rectangle(cr, middleX, bounds.y0, 1, bounds.y1 - bounds.y0);
    for (const PixelBox& ink : raster.ink) {
        const PixelBox box = intersect(onDevice(ink, 1, 1), bounds);
        if (!box.isEmpty())
            cairo_rectangle(cr, box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
    }
    cairo_clip(cr);
    cairo_set_matrix(cr, &matrix);
}

void ArtPainter::paint(cairo_t* cr, const Drawing& drawing, int frame, ButtonState state, PaintSurvey* survey)
{
    for (const DrawingPiece& piece : drawing.pieces()) {
        if (piece.role == DrawingPiece::Role::State && piece.state != state)
            continue;
        const LayerPose pose = piece.motion ? piece.motion->poseAt(frame) : LayerPose {};
        paintPiece(cr, drawing, piece, pose, piece.motion ? piece.motion->anchor : Point {}, survey);
    }
}

void ArtPainter::paintPiece(cairo_t* cr, const Drawing& drawing, const DrawingPiece& piece, const LayerPose& pose,
                            Point anchor, PaintSurvey* survey)
{
    if (piece.ink.isEmpty() || pose.opacity <= 0 || pose.scale <= 0)
        return;
    if (pose.clip && pose.clip->isEmpty())
        return;
    cairo_save(cr);
    if (pose.clip) {
        cairo_rectangle(cr, pose.clip->x, pose.clip->y, pose.clip->width, pose.clip->height);
        cairo_clip(cr);
    }
    cairo_translate(cr, pose.x, pose.y);
    if (pose.scale != 1) {
        cairo_translate(cr, anchor.x, anchor.y);
        cairo_scale(cr, pose.scale, pose.scale);
        cairo_translate(cr, -anchor.x, -anchor.y);
    }
    if (!isPixelTarget(cr)) {
        if (pose.opacity < 1)
            cairo_push_group(cr);
        renderPiece(cr, drawing, piece);
        if (pose.opacity < 1) {
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, pose.opacity);
        }
        cairo_restore(cr);
        return;
    }
    const double scale = deviceScaleOf(cr);
    // A scaled layer is rasterised at its base scale and resampled, so a zoom
    // costs no new raster per frame.
    const double rasterScale = pose.scale == 1 ? scale : scale / pose.scale;
    const bool pixelForPixel = pose.scale == 1 && isAxisAligned(cr, scale);
    // A raster copied pixel for pixel may be painted while packed (see text/raster_lru.hpp).
    const auto [raster, packed] = rasters_.rasterForPaint(drawing, piece, rasterScale, pixelForPixel);
    if (!raster.surface && !packed) {
        cairo_restore(cr);
        return;
    }
    const std::size_t order = numbering_ ? composites_++ : PaintSurvey::noOrder;
    const HiddenPart* hidden = nullptr;
    PixelBox placed;
    if (pixelForPixel) {
        double deviceX = raster.pixelX / scale, deviceY = raster.pixelY / scale;
        cairo_user_to_device(cr, &deviceX, &deviceY);
        cairo_identity_matrix(cr);
        const int x = static_cast<int>(std::round(deviceX)), y = static_cast<int>(std::round(deviceY));
        placed = {x, y, x + raster.pixelWidth, y + raster.pixelHeight};
        if (!survey)
            hidden = hiddenPartOf(order, drawing, piece);
        if (packed && !survey) {
            paintShown(cr, hidden, [&] {
                if (!paintFadedOver(cr, *packed, x, y, pose.opacity))
                    text::paintPacked(cr, *packed, x, y, pose.opacity);
            });
            cairo_restore(cr);
            return;
        }
        cairo_surface_t* source = packed ? text::packedStandIn(*packed) : cairo_surface_reference(raster.surface);
        cairo_set_source_surface(cr, source, x, y);
        cairo_surface_destroy(source);
    } else {
        cairo_scale(cr, 1 / rasterScale, 1 / rasterScale);
        cairo_set_source_surface(cr, raster.surface, raster.pixelX, raster.pixelY);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
        if (!survey)
            clipToInk(cr, raster);
    }
    if (survey) {
        PaintItem item = PaintItem::of(PaintItem::Kind::Piece, drawing.serial(),
                                       static_cast<std::uint64_t>(&piece - drawing.pieces().data()));
        const Rect clip = pose.clip.value_or(Rect {0, 0, -1, -1});
        const double shape[8] = {pose.opacity, pose.x, pose.y, pose.scale, clip.x, clip.y, clip.width, clip.height};
        std::copy(std::begin(shape), std::end(shape), item.shape);
        item.flat = pixelForPixel && raster.flat;
        if (pixelForPixel && pose.opacity >= 1 && !raster.opaque.isEmpty())
            item.cover = {placed.x0 + raster.opaque.x0, placed.y0 + raster.opaque.y0, placed.x0 + raster.opaque.x1,
                          placed.y0 + raster.opaque.y1};
        survey->composite(cr, item, order);
    } else {
        paintShown(cr, hidden, [&] {
            // A raster with alpha is composited eight pixels at a time where the
            // processor can, faded or not; one without is a copy, cairo's fastest.
            if (pixelForPixel && paintFadedOver(cr, raster.surface, placed.x0, placed.y0, pose.opacity))
                return;
            if (pose.opacity >= 1)
                cairo_paint(cr);
            else
                cairo_paint_with_alpha(cr, pose.opacity);
        });
    }
    cairo_restore(cr);
}

const HiddenPart* ArtPainter::hiddenPartOf(std::size_t order, const Drawing& drawing, const DrawingPiece& piece) const
{
    const auto found = std::lower_bound(hidden_.begin(), hidden_.end(), order,
                                        [](const HiddenPart& part, std::size_t o) { return part.order < o; });
    if (found == hidden_.end() || found->order != order || found->drawing != drawing.serial()
        || found->piece != static_cast<std::uint64_t>(&piece - drawing.pieces().data()))
        return nullptr;
    return &*found;
}

}  // namespace amud::art
