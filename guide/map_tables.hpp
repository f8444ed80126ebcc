// SPDX-License-Identifier: MIT
// The route map's content as data: the four categories of the chooser, the
// four detail selectors (their panels in panel order and their point buttons),
// and the listed map points with the panel that presents each. Every screen
// piece of the map is configured from these tables; nothing here acts.
//
// | chooser button | class          | own label | selector             | panels | points |
// |----------------|----------------|-----------|----------------------|--------|--------|
// | `z1`           | `Symbol6b_239` | "s1"      | `Symbol5copy7b_265`  | 4      | 2      |
// | `z12`          | `Symbol7b_241` | "s2"      | `Symbol5copy11b_291` | 7      | 5      |
// | `z13`          | `Symbol8b_243` | "s3"      | `Symbol5copy10_274`  | 7      | 7      |
// | `z14`          | `Symbol9b_245` | "s4"      | `Symbol5b_248`       | 9      | 6      |
//
// Which panel presents which point: the panels follow the caption classes'
// own numbering (`ad1` holds `Symbol23b_298`, `sn8` holds `Symbol54b_260`),
// and the gaps in that numbering are the panels without a listed point:
// `as3`, `as4`; `ad4`, `ad5`; `sn5`, `sn6`, `sn7`. So in `Symbol5copy11b_291`
// the first button `c1` (showing `ad7`) is the start of the walkers' road and
// `c17` (showing `ad1`) the entrance to the destination city.
#pragma once

#include <span>
#include <string_view>

namespace amud {

enum class MapPointKind { Crossroad, Checkpoint, RoadStart, HospitalityStation, ServiceTent, PillarMark };

// One place on the walkers' road, by the clip class of its caption.
struct MapPoint {
    std::string_view captionClass;
    std::string_view panel;  // the panel of its selector that presents it
    MapPointKind kind;
    int pillar;  // 1 to 1452
    double width;
    double height;
};

struct PointButton {
    std::string_view button;
    std::string_view panel;
};

// A DetailSelector's configuration: panels in panel order (the order its
// appearing action hides them in), buttons in their own order, and the
// points its panels present.
struct SelectorTable {
    std::string_view className;
    std::span<const std::string_view> panels;
    std::span<const PointButton> buttons;
    std::span<const MapPoint> points;

    // The point a panel presents, or null for a panel with none listed.
    const MapPoint* pointOf(std::string_view panel) const;
};

struct MapCategory {
    std::string_view captionButtonClass;
    std::string_view chooserButton;
    std::string_view chooserLabel;
    int chooserFrame;  // the frame of the chooser that carries the label
    const SelectorTable* selector;
};

// In chooser-label order, "s1" to "s4".
std::span<const MapCategory> mapCategories();

}  // namespace amud
