// SPDX-License-Identifier: MIT
// The map's tables. Two button orders run backwards, exactly as the map was
// drawn: `c1`…`c17` show `ad7`…`ad1`, and `z9`…`z2` show `sn`…`sn7`.
#include "guide/map_tables.hpp"

#include <array>

namespace amud {

namespace {

using K = MapPointKind;
using Name = std::string_view;

// Symbol5copy7b_265: the organisation's stations.
constexpr std::array<Name, 4> stationPanels {"as1", "as2", "as3", "as4"};
// The tables are joined by panel name alone: a button names the panel it shows and a point names
// the panel that presents it. Renaming a panel therefore means changing it in the panel list, the
// buttons and the points together.
constexpr std::array stationButtons {
    PointButton {"button_5", "as1"}, PointButton {"button_6", "as2"},
    PointButton {"button_7", "as3"}, PointButton {"button_8", "as4"},
};
// as3 and as4 have no entry, so pointOf gives null for them. The numbers in an entry are the
// pillar, then the width and height.
constexpr std::array stationPoints {
    MapPoint {"Symbol41b_269", "as1", K::HospitalityStation, 202, 260.9, 77.9},
    MapPoint {"Symbol42b_270", "as2", K::HospitalityStation, 500, 212.8, 90.1},
};

// Symbol5copy11b_291: crossroads and checkpoints.
constexpr std::array<Name, 7> crossingPanels {"ad1", "ad2", "ad3", "ad4", "ad5", "ad6", "ad7"};
// The buttons run from the low pillars up while the panels run from the high ones down: c12 shows
// ad6, whose point stands at pillar 70, and c16 shows ad2 at pillar 1185.
constexpr std::array crossingButtons {
    PointButton {"c1", "ad7"},  PointButton {"c12", "ad6"}, PointButton {"c13", "ad5"},
    PointButton {"c14", "ad4"}, PointButton {"c15", "ad3"}, PointButton {"c16", "ad2"},
    PointButton {"c17", "ad1"},
};
constexpr std::array crossingPoints {
    MapPoint {"Symbol23b_298", "ad1", K::Crossroad, 1292, 152.25, 62.1},
    MapPoint {"Symbol24b_299", "ad2", K::Checkpoint, 1185, 156.25, 61.05},
    MapPoint {"Symbol25b_300", "ad3", K::Checkpoint, 960, 156.25, 61.1},
    MapPoint {"Symbol28b_303", "ad6", K::Checkpoint, 70, 156.25, 61.1},
    MapPoint {"Symbol29b_304", "ad7", K::RoadStart, 1, 148.25, 60.05},
};

// Symbol5copy10_274: medical centres, marked by pillar alone.
constexpr std::array<Name, 7> medicalPanels {"sd1", "sd2", "sd3", "sd4", "sd5", "sd6", "sd7"};
constexpr std::array medicalButtons {
    PointButton {"button_9", "sd1"},  PointButton {"button_10", "sd2"}, PointButton {"button_11", "sd3"},
    PointButton {"button_12", "sd4"}, PointButton {"button_13", "sd5"}, PointButton {"button_14", "sd6"},
    PointButton {"button_15", "sd7"},
};
// Every panel of this selector has a point, so none of its pins belongs in the row of unlisted
// places.
constexpr std::array medicalPoints {
    MapPoint {"Symbol30_280", "sd1", K::PillarMark, 879, 172.75, 46.8},
    MapPoint {"Symbol31_281", "sd2", K::PillarMark, 621, 193.25, 42.05},
    MapPoint {"Symbol32_282", "sd3", K::PillarMark, 576, 188.8, 44.1},
    MapPoint {"Symbol33_283", "sd4", K::PillarMark, 414, 173.75, 43.05},
    MapPoint {"Symbol34_284", "sd5", K::PillarMark, 287, 199.3, 43.1},
    MapPoint {"Symbol35_285", "sd6", K::PillarMark, 172, 175.25, 45.05},
    MapPoint {"Symbol36_286", "sd7", K::PillarMark, 90, 153.2, 53.1},
};

// Symbol5b_248: stations and halls.
constexpr std::array<Name, 9> hallPanels {"sn", "sn1", "sn2", "sn3", "sn4", "sn5", "sn6", "sn7", "sn8"};
// The last pair leaves the z numbering, so take a button's panel from this table and don't derive
// it from the name.
constexpr std::array hallButtons {
    PointButton {"z9", "sn"},  PointButton {"z8", "sn1"}, PointButton {"z7", "sn2"},
    PointButton {"z6", "sn3"}, PointButton {"z5", "sn4"}, PointButton {"z4", "sn5"},
    PointButton {"z3", "sn6"}, PointButton {"z2", "sn7"}, PointButton {"button_4", "sn8"},
};
// sn2 and sn3 are 12 pillars apart, about 11.9 units of road at 0.9924 a pillar. That is far less
// than a 48-wide pin, so pins here can't all stand directly above their spots in one row.
constexpr std::array hallPoints {
    MapPoint {"Symbol46b_252", "sn", K::HospitalityStation, 70, 161.75, 74.6},
    MapPoint {"Symbol47b_253", "sn1", K::ServiceTent, 186, 190.8, 76.6},
    MapPoint {"Symbol48b_254", "sn2", K::HospitalityStation, 216, 176.75, 70.1},
    MapPoint {"Symbol49b_255", "sn3", K::ServiceTent, 228, 198.3, 71.6},
    MapPoint {"Symbol50b_256", "sn4", K::HospitalityStation, 286, 182.25, 76.15},
    MapPoint {"Symbol54b_260", "sn8", K::HospitalityStation, 1041, 221.3, 74.1},
};

// The selector tables hold only spans, so the arrays above must live as long as the tables do.
constexpr SelectorTable stations {"Symbol5copy7b_265", stationPanels, stationButtons, stationPoints};
constexpr SelectorTable crossings {"Symbol5copy11b_291", crossingPanels, crossingButtons, crossingPoints};
constexpr SelectorTable medical {"Symbol5copy10_274", medicalPanels, medicalButtons, medicalPoints};
constexpr SelectorTable halls {"Symbol5b_248", hallPanels, hallButtons, hallPoints};

// The chooser frames start at 2, which leaves frame 1 without a category. Each entry points at its
// selector table and holds no copy of it.
constexpr std::array categories {
    MapCategory {"Symbol6b_239", "z1", "s1", 2, &stations},
    MapCategory {"Symbol7b_241", "z12", "s2", 3, &crossings},
    MapCategory {"Symbol8b_243", "z13", "s3", 4, &medical},
    MapCategory {"Symbol9b_245", "z14", "s4", 5, &halls},
};

}  // namespace

// Compares names by their text and returns the first match, as a pointer into the table's own
// array rather than to a copy.
const MapPoint* SelectorTable::pointOf(std::string_view panel) const
{
    for (const MapPoint& point : points) {
        if (point.panel == panel)
            return &point;
    }
    // Null is an ordinary answer, as for ad4, and callers must test for it.
    return nullptr;
}

std::span<const MapCategory> mapCategories()
{
    return categories;
}

}  // namespace amud
