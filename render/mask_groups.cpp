// SPDX-License-Identifier: MIT
// A group's extent is the clip's, rounded out to whole device pixels and kept
// within the target, as cairo's would be; the group's surface is offset so that
// its user space is the target's, and so is its clip. Only the clip's own pixels
// are cleared, painted and composited, so a group given a whole paint's extent
// while painting a part costs only that part. The scratch is counted in bytes,
// its rows as wide as each group asks, so a wide short group and a narrow tall
// one share it. It grows to the most a stretch of paints asked for, and at the
// stretch's end shrinks to that, or is let go when nothing masked was painted
// or the screen has stopped moving.
#include "render/mask_groups.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace amud {

MaskGroups::~MaskGroups()
{
    std::free(content_.pixels);
    std::free(alpha_.pixels);
}

void MaskGroups::beginEpoch()
{
    for (Scratch* scratch : {&content_, &alpha_})
        scratch->needed = 0;
}

void MaskGroups::releaseUnused(bool screenStill)
{
    for (Scratch* scratch : {&content_, &alpha_}) {
        if (scratch->needed == 0 || screenStill) {
            std::free(scratch->pixels);
            scratch->pixels = nullptr;
            scratch->capacity = 0;
        } else if (scratch->capacity > scratch->needed) {
            // Shrunk in place, the part kept stays resident: the next frames of
            // the same screen find it without a page fault.
            if (void* smaller = std::realloc(scratch->pixels, scratch->needed)) {
                scratch->pixels = static_cast<unsigned char*>(smaller);
                scratch->capacity = scratch->needed;
            }
        }
    }
}

std::size_t MaskGroups::Scratch::need(int width, int height)
{
    const std::size_t bytes = static_cast<std::size_t>(cairo_format_stride_for_width(format, width)) * height;
    needed = std::max(needed, bytes);
    return bytes;
}

cairo_surface_t* MaskGroups::clearedSurface(Scratch& scratch, int width, int height, const PixelBox& clear)
{
    const int stride = cairo_format_stride_for_width(scratch.format, width);
    const std::size_t bytes = scratch.need(width, height);
    if (bytes > scratch.capacity) {
        // Grown in place where it can be, what was resident stays so.
        void* larger = std::realloc(scratch.pixels, bytes);
        if (!larger)
            return nullptr;
        scratch.pixels = static_cast<unsigned char*>(larger);
        scratch.capacity = bytes;
    }
    const std::size_t pixelBytes = scratch.format == CAIRO_FORMAT_A8 ? 1 : 4;
    for (int y = clear.y0; y < clear.y1; ++y)
        std::memset(scratch.pixels + static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(clear.x0) * pixelBytes,
                    0, static_cast<std::size_t>(clear.x1 - clear.x0) * pixelBytes);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(scratch.pixels, scratch.format, width, height, stride);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    return surface;
}

namespace {

// The clip's extent in device pixels, rounded out and within the target.
PixelBox clipSpan(cairo_t* cr)
{
    cairo_surface_t* target = cairo_get_target(cr);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    double corners[4][2] = {{x1, y1}, {x2, y1}, {x1, y2}, {x2, y2}};
    double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
    for (auto& corner : corners) {
        cairo_user_to_device(cr, &corner[0], &corner[1]);
        left = std::min(left, corner[0]);
        top = std::min(top, corner[1]);
        right = std::max(right, corner[0]);
        bottom = std::max(bottom, corner[1]);
    }
    const PixelBox span {std::max(0, static_cast<int>(std::floor(left))), std::max(0, static_cast<int>(std::floor(top))),
                         std::min(cairo_image_surface_get_width(target), static_cast<int>(std::ceil(right))),
                         std::min(cairo_image_surface_get_height(target), static_cast<int>(std::ceil(bottom)))};
    return span.isEmpty() ? PixelBox {} : span;
}

}  // namespace

bool MaskGroups::plan(cairo_t* cr, bool nested, PixelBox& span)
{
    cairo_surface_t* target = cairo_get_target(cr);
    if (nested || cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE)
        return false;
    double offsetX = 0, offsetY = 0;
    cairo_surface_get_device_offset(target, &offsetX, &offsetY);
    if (offsetX != 0 || offsetY != 0)
        return false;
    cairo_rectangle_list_t* clip = cairo_copy_clip_rectangle_list(cr);
    const bool listed = clip->status == CAIRO_STATUS_SUCCESS;
    cairo_rectangle_list_destroy(clip);
    if (listed)
        span = clipSpan(cr);
    return listed;
}

bool MaskGroups::paintMasked(cairo_t* cr, const Painting& content, const Painting& mask, const PixelBox* wholeSpan)
{
    PixelBox span;
    if (!plan(cr, busy_, span))
        return false;
    // Only the clip's own pixels are painted and read; the group stands where a
    // whole paint puts it, so that what is sampled into it is sampled alike.
    const PixelBox painted = span;
    if (wholeSpan)
        span = *wholeSpan;
    if (intersect(painted, span).isEmpty()) {
        // Nothing of it is painted now; a part painted later needs the whole span.
        for (Scratch* scratch : {&content_, &alpha_})
            scratch->need(span.x1 - span.x0, span.y1 - span.y0);
        return true;
    }
    const PixelBox clear = intersect(painted, span);
    const PixelBox inGroup {clear.x0 - span.x0, clear.y0 - span.y0, clear.x1 - span.x0, clear.y1 - span.y0};
    cairo_rectangle_list_t* clip = cairo_copy_clip_rectangle_list(cr);
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    busy_ = true;
    auto paintGroup = [&](Scratch& scratch, const Painting& painting) {
        cairo_surface_t* surface = clearedSurface(scratch, span.x1 - span.x0, span.y1 - span.y0, inGroup);
        if (!surface)
            return static_cast<cairo_surface_t*>(nullptr);
        cairo_surface_set_device_offset(surface, -span.x0, -span.y0);
        cairo_t* group = cairo_create(surface);
        // The clip's rectangles are in the user space of cr's matrix.
        cairo_set_matrix(group, &matrix);
        for (int i = 0; i < clip->num_rectangles; ++i) {
            const cairo_rectangle_t& r = clip->rectangles[i];
            cairo_rectangle(group, r.x, r.y, r.width, r.height);
        }
        cairo_clip(group);
        painting(group);
        cairo_destroy(group);
        cairo_surface_flush(surface);
        cairo_surface_set_device_offset(surface, 0, 0);
        return surface;
    };
    cairo_surface_t* contentSurface = paintGroup(content_, content);
    cairo_surface_t* alphaSurface = contentSurface ? paintGroup(alpha_, mask) : nullptr;
    busy_ = false;
    cairo_rectangle_list_destroy(clip);
    if (!contentSurface || !alphaSurface) {
        if (contentSurface)
            cairo_surface_destroy(contentSurface);
        return false;
    }
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, contentSurface, span.x0, span.y0);
    cairo_mask_surface(cr, alphaSurface, span.x0, span.y0);
    cairo_restore(cr);
    cairo_surface_destroy(alphaSurface);
    cairo_surface_destroy(contentSurface);
    return true;
}

}  // namespace amud
