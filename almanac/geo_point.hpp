// SPDX-License-Identifier: MIT
// A place on the Earth, in degrees: latitude north, longitude east.
#pragma once

namespace amud::almanac {

struct GeoPoint {
    double latitude = 0;
    double longitude = 0;
};

}  // namespace amud::almanac
