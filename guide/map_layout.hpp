// SPDX-License-Identifier: MIT
// Where the route map's pieces stand on the 480 × 800 stage. Every map piece
// is placed at the stage origin inside its parent, so these are stage
// coordinates. No two shown buttons' hit areas meet:
//
// | area                      | x          | y          |
// |---------------------------|------------|------------|
// | home clip (menus)         | 12–68      | 12–68      |
// | slider buttons            | 12–68      | 96–220     |
// | slider's view of the road | 80–176     | 96–220     |
// | chooser buttons, a column | 183.6–468  | 80–284     |
// | pins of unlisted places   | 16–176     | 232–280    |
// | pins on the road          | 16–464     | 288–576    |
// | panels and `interfk`      | 12–468     | 600–788    |
#pragma once

#include "app/geometry.hpp"

namespace amud::map_layout {

inline constexpr double margin = 12;

// The chooser's buttons: one column at the top right, caption-wide.
inline constexpr double chooserWidth = 284.4;
inline constexpr double chooserButtonHeight = 48;
inline constexpr double chooserPitch = 52;
inline constexpr Point chooserColumn {stageWidth - margin - chooserWidth, 80};

// The walkers' road as the map draws it, to scale along its length: a
// serpentine of three legs from pillar 1 at the bottom right (the start city)
// to pillar 1452 at the top left (the destination city), which is how the two
// cities lie on the ground. 1440 units for 1451 spans: 0.9924 a pillar.
inline constexpr int firstPillar = 1;
inline constexpr int lastPillar = 1452;
inline constexpr Point roadPath[] {{440, 584}, {40, 584}, {40, 464}, {440, 464}, {440, 344}, {40, 344}};

// A point button is a pin standing above its pillar's spot on the road: its
// 48 × 48 head ends 8 units above the spot, or one row higher (52 more) where
// a neighbour's head already stands, or beside it where both rows are taken.
inline constexpr double pointButtonSize = 48;
inline constexpr double pinLift = 8;
inline constexpr double pinRowStep = 52;
inline constexpr double pinShiftStep = 26;
inline constexpr double pinGap = 4;
// Where pins may stand: under the chooser column and above the panels.
inline constexpr Rect pinArea {12, 288, stageWidth - 2 * margin, 300};
// Panels with no listed point have pins of their own in a row at the top left,
// under the slider: places of the category found all along the road.
inline constexpr Point unlistedPinsAt {16, 232};
inline constexpr double unlistedPinPitch = 56;

// The panel area at the bottom, shared by all panels (one shows at a time).
inline constexpr Rect panelArea {margin, 600, stageWidth - 2 * margin, 188};
// Panels stand inset by this much in interfk's frame, which fills the area.
inline constexpr double panelInset = 8;

// The up/down slider and its two buttons, at the left edge.
inline constexpr Point sliderAt {margin, 96};
inline constexpr double sliderButtonSize = 56;
inline constexpr double sliderButtonGap = 12;

// The map drawing under everything, below the heading strip.
inline constexpr Rect mapDrawing {0, 72, stageWidth, stageHeight - 72};
// The area a selector's drawing covers: the road.
inline constexpr Rect selectorArea {margin, 288, stageWidth - 2 * margin, 304};

}  // namespace amud::map_layout
