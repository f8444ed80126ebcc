// SPDX-License-Identifier: MIT
// What a paint of the stage composites, item by item, found by walking the paint
// without painting: each item says what it draws, exactly enough to fix its pixels,
// and which device pixels it can touch. A pixel that no differing item touches is
// the same in two frames, so comparing two frames' surveys tells where the later
// one has to be painted (see render/frame_damage.hpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

typedef struct _cairo cairo_t;

namespace amud {

// Device pixels x0 ≤ x < x1, y0 ≤ y < y1.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool isEmpty() const { return x1 <= x0 || y1 <= y0; }
    long long area() const { return isEmpty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
    bool operator==(const PixelBox&) const = default;
};

PixelBox unite(const PixelBox& a, const PixelBox& b);
PixelBox intersect(const PixelBox& a, const PixelBox& b);
// What of box lies outside cut, as up to four boxes added to out.
void subtract(const PixelBox& box, const PixelBox& cut, std::vector<PixelBox>& out);
// What of box lies outside every one of cuts (which may overlap), as boxes that do
// not overlap, added to out: rows of it between the cuts' edges, each split where
// cuts stand, and a row split alike as the one above it joined to it.
void subtract(const PixelBox& box, std::span<const PixelBox> cuts, std::vector<PixelBox>& out);

struct PaintItem {
    // A masked object's three items bracket what it paints: its content, then (after
    // MaskAlpha) the mask's own layers, then MaskEnd, where the group lands.
    enum class Kind : std::uint8_t { Ground, Piece, Text, Placeholder, MaskContent, MaskAlpha, MaskEnd };

    Kind kind = Kind::Ground;
    std::uint64_t source = 0;   // a drawing's serial, a block's address, a page's number
    std::uint64_t part = 0;     // the drawing's piece, the block's revision, the placeholder's state
    double place[6] = {};       // the source's pixels (or the user space) to device pixels
    double clip[4] = {};        // the clip's extent, device pixels, as cairo holds it
    double shape[8] = {};       // a layer's pose (opacity, x, y, scale, clip); a mask's area
    PixelBox box;               // every device pixel it can change
    PixelBox cover;             // device pixels it lands on opaque, pixel for pixel, at full alpha
    bool opaque = false;        // its source has no alpha
    bool flat = false;          // its source is one pixel repeated

    static PaintItem of(Kind kind, std::uint64_t source, std::uint64_t part = 0)
    {
        PaintItem item;
        item.kind = kind;
        item.source = source;
        item.part = part;
        return item;
    }

    // Whether a part of the stage painted on its own must hold all of the item or
    // none of it: a source that is scaled or turned is sampled from where cairo
    // places it, which depends on the middle of what is composited at once, so
    // painted in parts its edge pixels could differ in the last bit; a group left
    // to cairo's groups spans what the clip holds; a page's stand-in heading is
    // vectors.
    bool staysWhole() const;

    bool operator==(const PaintItem&) const = default;
};

// Pixels wholly within the item's clip: all but those along its extent's edges.
PixelBox insideClip(const PaintItem& item);

class PaintSurvey {
public:
    // Starts a new frame's survey.
    void clear()
    {
        items_.clear();
        orders_.clear();
    }

    // The paint composites cr's source here: the item's box is the source's extent
    // under cr's matrix, within cr's clip. Nothing outside the clip is recorded.
    // A drawing's piece comes with its number among the pieces the paint
    // composites (see art::ArtPainter::beginStage).
    static constexpr std::size_t noOrder = SIZE_MAX;
    void composite(cairo_t* cr, PaintItem item, std::size_t order = noOrder);
    // The paint may change anything within cr's clip here (a ground, a masked group).
    void covering(cairo_t* cr, PaintItem item);

    const std::vector<PaintItem>& items() const { return items_; }
    // The number among the composited pieces of items()[i]; noOrder for any other item.
    std::size_t orderOf(std::size_t i) const { return orders_[i]; }

private:
    std::vector<PaintItem> items_;
    std::vector<std::size_t> orders_;
};

}  // namespace amud
