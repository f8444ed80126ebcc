// SPDX-License-Identifier: MIT
// The two groups a masked object is painted through (its content, and its mask's
// alpha), in surfaces kept from paint to paint. cairo's own groups allocate and
// free a surface of the masked area twice a frame, and fresh memory costs a page
// fault per page: at a dense phone's scale that alone took several milliseconds
// of every frame of a reveal. The groups here stand where cairo's would, in the
// same device pixels under the same clip, and are composited by the same
// operation, so the pixels are the same. They are let go once the paints no
// longer show a masked object.
#pragma once

#include "render/paint_survey.hpp"

#include <cairo.h>

#include <cstddef>
#include <functional>

namespace amud {

class MaskGroups {
public:
    MaskGroups() = default;
    ~MaskGroups();
    MaskGroups(const MaskGroups&) = delete;
    MaskGroups& operator=(const MaskGroups&) = delete;

    using Painting = std::function<void(cairo_t*)>;

    // Paints content through the alpha that mask paints, both drawn under cr's
    // matrix and clip. False, having painted nothing, when cr is not an image or
    // the call is nested in another one, or its clip is not a list of rectangles:
    // the caller then uses cairo's groups. The groups span the clip's extent, or
    // wholeSpan when given: what plan gave for the same group under the whole
    // paint's clip, when cr's clip is a part of it.
    bool paintMasked(cairo_t* cr, const Painting& content, const Painting& mask, const PixelBox* wholeSpan = nullptr);

    // Whether paintMasked, nested in another call or not, paints the group under
    // cr's clip itself, and the device pixels its groups then span.
    static bool plan(cairo_t* cr, bool nested, PixelBox& span);

    // Starts a stretch of paints (until the next aim of a look-ahead, or one paint).
    void beginEpoch();
    // Shrinks the groups' pixels to what the paints of this stretch needed, or
    // frees them when no masked object was painted or no next frame is coming
    // (the screen is still): a page need not keep the largest masked area ever
    // shown. What is kept stays resident, so a screen whose groups keep their
    // size touches no fresh memory from frame to frame.
    void releaseUnused(bool screenStill = false);
    // The bytes the groups' pixels hold now.
    std::size_t heldBytes() const { return content_.capacity + alpha_.capacity; }

private:
    struct Scratch {
        cairo_format_t format;
        unsigned char* pixels = nullptr;
        std::size_t capacity = 0;
        std::size_t needed = 0;   // the most this stretch of paints asked for

        // Counts a group of width × height among what this stretch needs; its bytes.
        std::size_t need(int width, int height);
    };
    // A surface of width × height over the scratch's pixels, cleared within clear.
    cairo_surface_t* clearedSurface(Scratch& scratch, int width, int height, const PixelBox& clear);

    // The mask is read for its alpha alone, which A8 holds in a quarter of the memory.
    Scratch content_ {CAIRO_FORMAT_ARGB32}, alpha_ {CAIRO_FORMAT_A8};
    bool busy_ = false;
};

}  // namespace amud
