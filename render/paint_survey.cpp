// SPDX-License-Identifier: MIT
// A source copied at a whole-pixel offset touches exactly its own pixels; one that
// is scaled, turned or set at a fraction of a pixel is filtered, which spreads its
// edges by up to a source pixel, so its box grows by that and a pixel more.
#include "render/paint_survey.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace amud {

namespace {

struct Extent {
    double x1 = 1e300, y1 = 1e300, x2 = -1e300, y2 = -1e300;

    void add(const cairo_matrix_t& m, double x, double y)
    {
        cairo_matrix_transform_point(&m, &x, &y);
        x1 = std::min(x1, x);
        y1 = std::min(y1, y);
        x2 = std::max(x2, x);
        y2 = std::max(y2, y);
    }

    PixelBox box(int margin) const
    {
        if (x2 < x1 || y2 < y1)
            return {};
        return {static_cast<int>(std::floor(x1)) - margin, static_cast<int>(std::floor(y1)) - margin,
                static_cast<int>(std::ceil(x2)) + margin, static_cast<int>(std::ceil(y2)) + margin};
    }
};

// The rectangle (x1, y1)–(x2, y2) of user space under m, as an extent in device space.
Extent deviceExtent(const cairo_matrix_t& m, double x1, double y1, double x2, double y2)
{
    Extent extent;
    extent.add(m, x1, y1);
    extent.add(m, x2, y1);
    extent.add(m, x1, y2);
    extent.add(m, x2, y2);
    return extent;
}

void store(double (&to)[6], const cairo_matrix_t& m)
{
    to[0] = m.xx, to[1] = m.yx, to[2] = m.xy, to[3] = m.yy, to[4] = m.x0, to[5] = m.y0;
}

// The clip's extent in device pixels, into the item; the pixels it can reach.
PixelBox clipOf(cairo_t* cr, PaintItem& item)
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    if (x2 <= x1 || y2 <= y1)
        return {};
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    const Extent extent = deviceExtent(matrix, x1, y1, x2, y2);
    item.clip[0] = extent.x1, item.clip[1] = extent.y1, item.clip[2] = extent.x2, item.clip[3] = extent.y2;
    return extent.box(0);
}

bool isWhole(double v) { return v == std::floor(v); }

}  // namespace

PixelBox unite(const PixelBox& a, const PixelBox& b)
{
    if (a.isEmpty())
        return b;
    if (b.isEmpty())
        return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

PixelBox intersect(const PixelBox& a, const PixelBox& b)
{
    const PixelBox both {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
    return both.isEmpty() ? PixelBox {} : both;
}

void subtract(const PixelBox& box, const PixelBox& cut, std::vector<PixelBox>& out)
{
    const PixelBox both = intersect(box, cut);
    if (both.isEmpty()) {
        out.push_back(box);
        return;
    }
    for (const PixelBox& band : {PixelBox {box.x0, box.y0, box.x1, both.y0}, PixelBox {box.x0, both.y1, box.x1, box.y1},
                                 PixelBox {box.x0, both.y0, both.x0, both.y1}, PixelBox {both.x1, both.y0, box.x1, both.y1}}) {
        if (!band.isEmpty())
            out.push_back(band);
    }
}

void subtract(const PixelBox& box, std::span<const PixelBox> cuts, std::vector<PixelBox>& out)
{
    std::vector<PixelBox> within;
    std::vector<int> edges {box.y0, box.y1};
    for (const PixelBox& cut : cuts) {
        if (const PixelBox both = intersect(box, cut); !both.isEmpty()) {
            within.push_back(both);
            edges.push_back(both.y0);
            edges.push_back(both.y1);
        }
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::sort(within.begin(), within.end(), [](const PixelBox& a, const PixelBox& b) { return a.x0 < b.x0; });
    std::size_t above = out.size(), aboveEnd = out.size();   // the row above, once added
    std::vector<std::pair<int, int>> spans;
    for (std::size_t e = 0; e + 1 < edges.size(); ++e) {
        const int top = edges[e], bottom = edges[e + 1];
        spans.clear();
        int x = box.x0;
        for (const PixelBox& cut : within) {
            if (cut.y0 > top || cut.y1 < bottom)
                continue;
            if (cut.x0 > x)
                spans.emplace_back(x, cut.x0);
            x = std::max(x, cut.x1);
        }
        if (x < box.x1)
            spans.emplace_back(x, box.x1);
        const bool likeAbove = aboveEnd - above == spans.size() && aboveEnd == out.size() && above < aboveEnd
                               && out[above].y1 == top
                               && std::equal(spans.begin(), spans.end(), out.begin() + static_cast<std::ptrdiff_t>(above),
                                             [](const std::pair<int, int>& span, const PixelBox& b) {
                                                 return span.first == b.x0 && span.second == b.x1;
                                             });
        if (likeAbove) {
            for (std::size_t i = above; i < aboveEnd; ++i)
                out[i].y1 = bottom;
            continue;
        }
        above = out.size();
        for (const auto& [left, right] : spans)
            out.push_back({left, top, right, bottom});
        aboveEnd = out.size();
    }
}

// cairo gives a clip's extent rounded out to whole pixels, so the pixels along
// its edges may be covered only in part (a clip off the pixel grid: the stage's,
// letterboxed at a fractional scale); they are not counted.
PixelBox insideClip(const PaintItem& item)
{
    const PixelBox inside {static_cast<int>(std::ceil(item.clip[0])) + 1, static_cast<int>(std::ceil(item.clip[1])) + 1,
                           static_cast<int>(std::floor(item.clip[2])) - 1,
                           static_cast<int>(std::floor(item.clip[3])) - 1};
    return inside.isEmpty() ? PixelBox {} : inside;
}

bool PaintItem::staysWhole() const
{
    switch (kind) {
    case Kind::Piece:
    case Kind::Text:
        return !(place[0] == 1 && place[3] == 1 && place[1] == 0 && place[2] == 0 && isWhole(place[4])
                 && isWhole(place[5]));
    case Kind::Ground: return part == 0;
    case Kind::MaskContent: return part == 1;
    default: return false;
    }
}

void PaintSurvey::composite(cairo_t* cr, PaintItem item, std::size_t order)
{
    const PixelBox clip = clipOf(cr, item);
    if (clip.isEmpty())
        return;
    cairo_matrix_t user;
    cairo_get_matrix(cr, &user);
    cairo_surface_t* surface = nullptr;
    cairo_pattern_t* source = cairo_get_source(cr);
    if (cairo_pattern_get_type(source) == CAIRO_PATTERN_TYPE_SURFACE
        && cairo_pattern_get_surface(source, &surface) == CAIRO_STATUS_SUCCESS
        && cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE) {
        // The source's pixel space to user space (the pattern's matrix inverted), then to device.
        cairo_matrix_t toUser;
        cairo_pattern_get_matrix(source, &toUser);
        if (cairo_matrix_invert(&toUser) != CAIRO_STATUS_SUCCESS)
            return;   // a source that cairo cannot place paints nothing
        cairo_matrix_t place;
        cairo_matrix_multiply(&place, &toUser, &user);
        store(item.place, place);
        item.opaque = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24;
        const bool copied = !item.staysWhole();
        const double magnification = std::max(std::hypot(place.xx, place.yx), std::hypot(place.xy, place.yy));
        const int margin = copied ? 0 : 2 + static_cast<int>(std::ceil(magnification));
        const Extent extent = deviceExtent(place, 0, 0, cairo_image_surface_get_width(surface),
                                           cairo_image_surface_get_height(surface));
        item.box = intersect(extent.box(margin), clip);
    } else {
        store(item.place, user);
        item.box = clip;
    }
    if (!item.box.isEmpty()) {
        items_.push_back(item);
        orders_.push_back(order);
    }
}

void PaintSurvey::covering(cairo_t* cr, PaintItem item)
{
    item.box = clipOf(cr, item);
    cairo_matrix_t user;
    cairo_get_matrix(cr, &user);
    store(item.place, user);
    if (!item.box.isEmpty()) {
        items_.push_back(item);
        orders_.push_back(noOrder);
    }
}

}  // namespace amud
