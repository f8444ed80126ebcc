// SPDX-License-Identifier: MIT
// Why matching in order is enough: a pixel outside every damaged box is touched,
// in both frames, only by matched items, which are equal and in the same order, so
// it is composited from the same things the same way. A masked group's brackets
// are items too, so a changed mask or a changed area damages the whole group.
#include "render/frame_damage.hpp"

#include "render/renderer.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>

namespace amud {

namespace {

// Past this many rectangles a clip costs more than the pixels it spares.
constexpr std::size_t mostBoxes = 8;
// Past this many changed items, their boxes are taken together at once.
constexpr std::size_t mostRawBoxes = 64;
// How far ahead among the last frame's items an item's equal is looked for.
constexpr std::size_t matchWindow = 64;
// A damage of more than this share of the target is painted whole.
constexpr double wholeShare = 0.7;

// The same raster, placed and faded alike, only under another clip (a reveal):
// within both clips it gives every pixel the same.
bool onlyClipDiffers(const PaintItem& a, const PaintItem& b)
{
    if (a.kind != b.kind || (a.kind != PaintItem::Kind::Piece && a.kind != PaintItem::Kind::Text) || a.source != b.source
        || a.part != b.part || !std::equal(std::begin(a.place), std::end(a.place), std::begin(b.place)))
        return false;
    // Turned, a clip is not the rectangle its extent is.
    if (a.place[1] != 0 || a.place[2] != 0)
        return false;
    constexpr int poseSize = 4;   // opacity, x, y, scale: the rest of the shape is the pose's clip
    return std::equal(a.shape, a.shape + poseSize, b.shape);
}

// The same flat raster (one pixel repeated), copied pixel for pixel and faded
// alike under the same clip, only set elsewhere (a sheet sliding): a pixel that
// both places cover gets the same pixel from either.
bool onlyPlaceDiffers(const PaintItem& a, const PaintItem& b)
{
    if (a.kind != PaintItem::Kind::Piece || b.kind != a.kind || !a.flat || !b.flat || a.source != b.source
        || a.part != b.part || a.staysWhole() || b.staysWhole()
        || !std::equal(std::begin(a.clip), std::end(a.clip), std::begin(b.clip)))
        return false;
    // Of the pose, all but its x and y: opacity, scale and the pose's clip.
    return a.shape[0] == b.shape[0] && std::equal(a.shape + 3, a.shape + 8, b.shape + 3);
}

}  // namespace

const std::vector<PixelBox>& FrameDamage::paint(cairo_t* cr, int pixelWidth, int pixelHeight, Renderer& renderer,
                                                const Stage& stage)
{
    const unsigned letterbox = renderer.letterboxRgb(stage);
    next_.clear();
    cairo_save(cr);
    mapStageToSurface(cr, pixelWidth, pixelHeight);
    renderer.survey(cr, stage, next_);
    cairo_restore(cr);

    const PixelBox whole {0, 0, pixelWidth, pixelHeight};
    const bool sameTarget = known_ && pixelWidth == width_ && pixelHeight == height_ && letterbox == letterbox_;
    width_ = pixelWidth;
    height_ = pixelHeight;
    letterbox_ = letterbox;
    boxes_.clear();
    if (sameTarget)
        findDamage();
    else
        boxes_.push_back(whole);
    std::swap(last_, next_);
    known_ = true;
    if (boxes_.empty())
        return boxes_;

    long long damaged = 0;
    for (const PixelBox& box : boxes_)
        damaged += box.area();
    if (damaged > wholeShare * whole.area())
        boxes_.assign(1, whole);
    if (boxes_.front() == whole) {
        cairo_save(cr);
        fitStageToSurface(cr, pixelWidth, pixelHeight, letterbox);
        renderer.paintSurveyed(cr, stage);
        cairo_restore(cr);
    } else {
        renderer.paintWithin(cr, pixelWidth, pixelHeight, stage, boxes_);
    }
    return boxes_;
}

void FrameDamage::findDamage()
{
    const std::vector<PaintItem>& before = last_.items();
    const std::vector<PaintItem>& now = next_.items();
    std::vector<bool> matched(before.size(), false);
    std::size_t from = 0;
    for (const PaintItem& item : now) {
        std::size_t k = from;
        const std::size_t end = std::min(before.size(), from + matchWindow);
        while (k < end && !(before[k] == item) && !onlyClipDiffers(before[k], item) && !onlyPlaceDiffers(before[k], item))
            ++k;
        if (k < end) {
            if (onlyPlaceDiffers(before[k], item))
                addPlaceChange(before[k], item);
            else if (!(before[k] == item))
                addClipChange(before[k], item);
            matched[k] = true;
            from = k + 1;
        } else {
            add(item.box);
        }
    }
    for (std::size_t k = 0; k < before.size(); ++k) {
        if (!matched[k])
            add(before[k].box);
    }
    mergeBoxes();
    separateBoxes();
    keepWhole();
}

// Where an item's clip moved, what either clip covers but not wholly both.
void FrameDamage::addClipChange(const PaintItem& before, const PaintItem& now)
{
    const PixelBox all = unite(before.box, now.box);
    const PixelBox same = intersect(intersect(before.box, now.box), intersect(insideClip(before), insideClip(now)));
    if (same.isEmpty()) {
        add(all);
        return;
    }
    add({all.x0, all.y0, all.x1, same.y0});
    add({all.x0, same.y1, all.x1, all.y1});
    add({all.x0, same.y0, same.x0, same.y1});
    add({same.x1, same.y0, all.x1, same.y1});
}

// Where a flat item moved, what one of its places covers and the other not.
void FrameDamage::addPlaceChange(const PaintItem& before, const PaintItem& now)
{
    std::vector<PixelBox> left;
    subtract(before.box, now.box, left);
    subtract(now.box, before.box, left);
    for (const PixelBox& box : left)
        add(box);
}

// A box grows by a pixel on each side, for the edges that antialiasing and
// filtering soften, and stays on the target.
void FrameDamage::add(const PixelBox& box)
{
    const PixelBox grown = intersect({box.x0 - 1, box.y0 - 1, box.x1 + 1, box.y1 + 1}, {0, 0, width_, height_});
    if (grown.isEmpty())
        return;
    if (boxes_.size() < mostRawBoxes) {
        boxes_.push_back(grown);
        return;
    }
    PixelBox all = grown;
    for (const PixelBox& earlier : boxes_)
        all = unite(all, earlier);
    boxes_.assign(1, all);
}

void FrameDamage::mergeBoxes()
{
    // Boxes whose union is no larger than the two together (overlapping or
    // abutting) become one.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < boxes_.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < boxes_.size(); ++j) {
                const PixelBox both = unite(boxes_[i], boxes_[j]);
                if (both.area() <= boxes_[i].area() + boxes_[j].area()) {
                    boxes_[i] = both;
                    boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    break;
                }
            }
        }
    }
    // Then, while there are too many, the two whose union adds the least.
    while (boxes_.size() > mostBoxes) {
        std::size_t bestI = 0, bestJ = 1;
        long long bestWaste = -1;
        for (std::size_t i = 0; i < boxes_.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes_.size(); ++j) {
                const long long waste = unite(boxes_[i], boxes_[j]).area() - boxes_[i].area() - boxes_[j].area();
                if (bestWaste < 0 || waste < bestWaste) {
                    bestWaste = waste;
                    bestI = i;
                    bestJ = j;
                }
            }
        }
        boxes_[bestI] = unite(boxes_[bestI], boxes_[bestJ]);
        boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(bestJ));
    }
}

void FrameDamage::separateBoxes()
{
    // Each box is painted on its own, so of two that overlap the later keeps only
    // what the earlier leaves, unless that cuts them into too many.
    std::vector<PixelBox> apart;
    for (const PixelBox& box : boxes_) {
        std::vector<PixelBox> left {box};
        for (const PixelBox& earlier : apart) {
            std::vector<PixelBox> rest;
            for (const PixelBox& piece : left)
                subtract(piece, earlier, rest);
            left = std::move(rest);
        }
        apart.insert(apart.end(), left.begin(), left.end());
    }
    if (apart.size() <= 2 * mostBoxes)
        boxes_ = std::move(apart);
}

void FrameDamage::keepWhole()
{
    const PixelBox target {0, 0, width_, height_};
    for (bool grown = true; grown;) {
        grown = false;
        for (PixelBox& box : boxes_) {
            for (const PaintItem& item : next_.items()) {
                const PixelBox all = intersect(item.box, target);
                if (item.staysWhole() && !intersect(box, all).isEmpty() && unite(box, all) != box) {
                    box = unite(box, all);
                    grown = true;
                }
            }
        }
        if (grown)
            mergeBoxes();
    }
}

}  // namespace amud
