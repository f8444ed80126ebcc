// SPDX-License-Identifier: MIT
// Where the route map's pieces stand on the 480 × 800 stage. Every map piece
// is placed at the stage origin inside its parent, so these are stage
// coordinates. No two shown buttons' hit areas meet:
//
// | area                      | x          | y          |
// |---------------------------|------------|------------|
// | home clip (menus)         | 12–68      | 12–68      |
// | slider buttons            | 12–68      | 96–220     |
// | chooser buttons, a column | 183.6–468  | 80–284     |
// | point buttons, on the road| 36–444     | 296–584    |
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

// The road the point buttons stand on: a serpentine of three legs across the
// map drawing, from its start at the bottom left to its end at the top right.
inline constexpr double pointButtonSize = 48;
inline constexpr Point roadPath[] {{60, 560}, {420, 560}, {420, 440}, {60, 440}, {60, 320}, {420, 320}};

// The panel area at the bottom, shared by all panels (one shows at a time).
inline constexpr Rect panelArea {margin, 600, stageWidth - 2 * margin, 188};

// The up/down slider and its two buttons, at the left edge.
inline constexpr Point sliderAt {margin, 96};
inline constexpr double sliderButtonSize = 56;
inline constexpr double sliderButtonGap = 12;

// The map drawing under everything, below the heading strip.
inline constexpr Rect mapDrawing {0, 72, stageWidth, stageHeight - 72};
// The area a selector's drawing covers: the road.
inline constexpr Rect selectorArea {margin, 288, stageWidth - 2 * margin, 304};

}  // namespace amud::map_layout
