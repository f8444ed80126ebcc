// SPDX-License-Identifier: MIT
// The point buttons stand on the road the map drawing shows, each listed
// point's pin above its own pillar; the panels all share the panel area at
// the bottom, where only one shows at a time. The art script that draws the
// pins and callouts (content/art/make_guide_art.py) takes their places from
// here, through amud-art-check --guide-tables.
#include "guide/detail_selector.hpp"

#include "app/button.hpp"
#include "app/text_holder.hpp"
#include "guide/map_layout.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>

namespace amud {

namespace {

namespace layout = map_layout;

double distance(Point a, Point b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

// The point at the given share (0 to 1) of the road's length.
Point alongRoad(double share)
{
    double total = 0;
    for (std::size_t i = 1; i < std::size(layout::roadPath); ++i)
        total += distance(layout::roadPath[i - 1], layout::roadPath[i]);
    double left = share * total;
    for (std::size_t i = 1; i < std::size(layout::roadPath); ++i) {
        const Point a = layout::roadPath[i - 1];
        const Point b = layout::roadPath[i];
        const double leg = distance(a, b);
        if (left <= leg || i + 1 == std::size(layout::roadPath)) {
            const double t = leg > 0 ? std::min(left / leg, 1.0) : 0;
            return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
        }
        left -= leg;
    }
    return layout::roadPath[0];
}

bool meets(const Rect& a, const Rect& b, double gap)
{
    return a.x < b.x + b.width + gap && b.x < a.x + a.width + gap && a.y < b.y + b.height + gap
        && b.y < a.y + a.height + gap;
}

bool inside(const Rect& inner, const Rect& outer)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width
        && inner.y + inner.height <= outer.y + outer.height;
}

// The first free place for a pin above its spot: straight above in the
// lower row, then the upper row, then shifted sideways by growing steps.
Point pinCorner(Point spot, const std::vector<Rect>& taken)
{
    const double size = layout::pointButtonSize;
    for (int step = 0; step <= 8; ++step) {
        const double shift = layout::pinShiftStep * ((step + 1) / 2) * (step % 2 ? -1 : 1);
        for (int row = 0; row < 2; ++row) {
            const Rect head {std::round(spot.x + shift - size / 2),
                             std::round(spot.y - layout::pinLift - row * layout::pinRowStep - size), size, size};
            if (!inside(head, layout::pinArea))
                continue;
            bool free = true;
            for (const Rect& other : taken)
                free = free && !meets(head, other, layout::pinGap);
            if (free)
                return {head.x, head.y};
        }
    }
    return {std::round(spot.x - size / 2), std::round(spot.y - layout::pinLift - size)};
}

constexpr Rect panelBox {0, 0, layout::panelArea.width - 2 * layout::panelInset,
                         layout::panelArea.height - 2 * layout::panelInset};

// A point's caption: a one-frame clip of the caption class holding the block
// of that name, in words of the main face and digits of the numeral face.
class PointCaption final : public TextClip {
public:
    PointCaption(const MapPoint& point, text::TextLibrary& library)
        : TextClip("", std::string(point.captionClass), 1, Rect {0, 0, point.width, point.height}, library,
                   FaceUse::MainAndNumeral)
    {
        text().setUp({{point.captionClass, WholeLife {}, {0, 0}}});
    }
};

DisplayPtr makePanel(std::string name, const MapPoint* point, text::TextLibrary& library)
{
    const Rect box = panelBox;
    auto panel = std::make_shared<Clip>(name, "", 1, box);
    if (point) {
        const Point at {(box.width - point->width) / 2, (box.height - point->height) / 2};
        panel->addPlacement({1, 1, at, [point, &library] { return std::make_shared<PointCaption>(*point, library); }});
    }
    return panel;
}

}  // namespace

Point roadSpotOfPillar(int pillar)
{
    const double span = layout::lastPillar - layout::firstPillar;
    return alongRoad((pillar - layout::firstPillar) / span);
}

// Pins are placed in pillar order, so a pin's place never depends on a pin
// further along the road; the unlisted ones fill their row in button order.
std::vector<Point> pointButtonCorners(const SelectorTable& table)
{
    std::vector<Point> corners(table.buttons.size());
    std::vector<std::pair<int, std::size_t>> listed;
    int unlisted = 0;
    for (std::size_t i = 0; i < table.buttons.size(); ++i) {
        if (const MapPoint* point = table.pointOf(table.buttons[i].panel)) {
            listed.push_back({point->pillar, i});
        } else {
            corners[i] = {layout::unlistedPinsAt.x + unlisted * layout::unlistedPinPitch, layout::unlistedPinsAt.y};
            ++unlisted;
        }
    }
    std::sort(listed.begin(), listed.end());
    std::vector<Rect> taken;
    for (const auto& [pillar, index] : listed) {
        corners[index] = pinCorner(roadSpotOfPillar(pillar), taken);
        taken.push_back({corners[index].x, corners[index].y, layout::pointButtonSize, layout::pointButtonSize});
    }
    return corners;
}

DetailSelector::DetailSelector(const SelectorTable& table, text::TextLibrary& library)
    : Clip("", std::string(table.className), 1, layout::selectorArea), table_(table)
{
    const Point frameAt {layout::panelArea.x, layout::panelArea.y};
    const Point panelAt {layout::panelArea.x + layout::panelInset, layout::panelArea.y + layout::panelInset};
    addPlacement({1, 1, frameAt, [] {
                      const Rect box {0, 0, layout::panelArea.width, layout::panelArea.height};
                      return std::make_shared<Clip>("interfk", "", 1, box);
                  }});
    for (std::string_view panel : table.panels) {
        const MapPoint* point = table.pointOf(panel);
        const std::string name(panel);
        addPlacement({1, 1, panelAt, [name, point, &library] { return makePanel(name, point, library); }});
    }
    const Rect hitArea {0, 0, layout::pointButtonSize, layout::pointButtonSize};
    const std::vector<Point> corners = pointButtonCorners(table);
    for (std::size_t i = 0; i < table.buttons.size(); ++i) {
        const std::string name(table.buttons[i].button);
        addPlacement({1, 1, corners[i], [name, hitArea] {
                          return std::make_shared<Button>(name, "", hitArea);
                      }});
    }
    setFrameAction(1, [this] { onAppearing(); });
}

void DetailSelector::onAppearing()
{
    for (std::string_view panel : table_.panels) {
        if (auto* node = child(panel))
            node->setVisible(false);
    }
    for (const PointButton& entry : table_.buttons) {
        auto* button = childAs<Button>(entry.button);
        if (!button)
            continue;
        const std::string panel(entry.panel);
        button->wire("showPanel", [this, panel] { showOnly(panel); });
    }
    hold();
}

void DetailSelector::showOnly(std::string_view panel)
{
    if (!isAlive())
        return;
    for (std::string_view other : table_.panels) {
        if (auto* node = child(other))
            node->setVisible(other == panel);
    }
}

}  // namespace amud
