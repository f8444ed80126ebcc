// SPDX-License-Identifier: MIT
// A DetailSelector: one category's places on the map. It carries `interfk`
// (a drawing with no behaviour), its panels and one point button per panel;
// at most one panel is shown at any moment. One class serves all four
// selectors; each is configured by its SelectorTable (map_tables.hpp).
//
// | event                      | panels afterwards                              |
// |----------------------------|------------------------------------------------|
// | appearing (frame 1 action) | all hidden, in panel order; buttons then wired |
// | tap of a point button      | its panel shown, every other one hidden        |
// | the same button again      | unchanged                                      |
// | taken down (category left) | gone; a later return makes it afresh           |
//
// Each panel is a one-frame clip named for the table (`sn`, `ad7`, …); a
// panel that presents a listed map point holds a clip of the point's caption
// class, which carries the caption block of the same name.
#pragma once

#include "app/clip.hpp"
#include "guide/map_tables.hpp"
#include "text/text_library.hpp"

#include <string_view>
#include <vector>

namespace amud {

// The spot on the map's road of a pillar, 1 to 1452, in stage units.
Point roadSpotOfPillar(int pillar);

// The top-left corners of a selector's point buttons, in its button order: a
// listed point's pin stands at its pillar, the others in the row of unlisted pins.
std::vector<Point> pointButtonCorners(const SelectorTable& table);

class DetailSelector final : public Clip {
public:
    DetailSelector(const SelectorTable& table, text::TextLibrary& library);

    const SelectorTable& table() const { return table_; }

    // Shows the panel and hides every other panel of the selector.
    void showOnly(std::string_view panel);

private:
    void onAppearing();

    const SelectorTable& table_;
};

}  // namespace amud
