// SPDX-License-Identifier: MIT
// The point buttons stand along the road the map drawing shows, spread evenly
// in their own order from the road's start; the panels all share the panel
// area at the bottom, where only one shows at a time.
#include "guide/detail_selector.hpp"

#include "app/button.hpp"
#include "app/text_holder.hpp"
#include "guide/map_layout.hpp"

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

// The top-left corner of button index of count along the road.
Point pointButtonAt(std::size_t index, std::size_t count)
{
    const double share = count > 1 ? static_cast<double>(index) / static_cast<double>(count - 1) : 0.5;
    const Point centre = alongRoad(share);
    const double half = layout::pointButtonSize / 2;
    return {std::round(centre.x - half), std::round(centre.y - half)};
}

// Panels stand inset in interfk's frame.
constexpr double panelInset = 8;
constexpr Rect panelBox {0, 0, layout::panelArea.width - 2 * panelInset, layout::panelArea.height - 2 * panelInset};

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

DetailSelector::DetailSelector(const SelectorTable& table, text::TextLibrary& library)
    : Clip("", std::string(table.className), 1, layout::selectorArea), table_(table)
{
    const Point frameAt {layout::panelArea.x, layout::panelArea.y};
    const Point panelAt {layout::panelArea.x + panelInset, layout::panelArea.y + panelInset};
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
    for (std::size_t i = 0; i < table.buttons.size(); ++i) {
        const std::string name(table.buttons[i].button);
        addPlacement({1, 1, pointButtonAt(i, table.buttons.size()), [name, hitArea] {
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
