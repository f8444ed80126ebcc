// SPDX-License-Identifier: MIT
// Where a pillar stands on the Earth and which way the road and the qibla lie
// from it. The road is taken as the great circle from the shrine in Najaf to
// the shrine in Karbala, and pillar N stands at the fraction (N − 1)/1451 of
// it. The real road bends and is longer, so a pillar can be a few kilometres
// off; that moves a prayer time by less than a minute and the qibla by a
// fraction of a degree.
#pragma once

#include "almanac/geo_point.hpp"

namespace amud::almanac {

inline constexpr int firstPillar = 1;
inline constexpr int lastPillar = 1452;
inline constexpr GeoPoint najafShrine {31.9961, 44.3142};
inline constexpr GeoPoint karbalaShrine {32.6164, 44.0323};
inline constexpr GeoPoint kaaba {21.4225, 39.8262};

// The point at a fraction of the great circle from one point to another.
GeoPoint alongGreatCircle(GeoPoint from, GeoPoint to, double fraction);
// The initial bearing of the great circle from one point to another, in
// degrees clockwise from north, 0 up to 360.
double bearingDegrees(GeoPoint from, GeoPoint to);

GeoPoint pillarPosition(int pillar);
// The walker's heading toward Karbala (about 339°).
double roadHeadingDegrees();
double qiblaBearingDegrees(GeoPoint place);

}  // namespace amud::almanac
