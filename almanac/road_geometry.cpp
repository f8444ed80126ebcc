// SPDX-License-Identifier: MIT
// The bearing is libnova's position angle: on a sphere, the angle of one point
// seen from another, measured from north through east, is what the sky calls a
// position angle with longitude for right ascension and latitude for
// declination. Points along the great circle come from the usual spherical
// interpolation of the two end points' unit vectors.
#include "almanac/road_geometry.hpp"

#include <libnova/angular_separation.h>

#include <array>
#include <cmath>
#include <numbers>

namespace amud::almanac {

namespace {

constexpr double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }
constexpr double degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

using Vector = std::array<double, 3>;

Vector unitVector(GeoPoint p)
{
    const double lat = radians(p.latitude), lon = radians(p.longitude);
    return {std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)};
}

}  // namespace

GeoPoint alongGreatCircle(GeoPoint from, GeoPoint to, double fraction)
{
    const Vector a = unitVector(from), b = unitVector(to);
    const double cosine = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    const double angle = std::acos(std::fmin(1.0, cosine));
    if (angle == 0)
        return from;
    const double wa = std::sin((1 - fraction) * angle) / std::sin(angle);
    const double wb = std::sin(fraction * angle) / std::sin(angle);
    const Vector v {wa * a[0] + wb * b[0], wa * a[1] + wb * b[1], wa * a[2] + wb * b[2]};
    return {degrees(std::atan2(v[2], std::hypot(v[0], v[1]))), degrees(std::atan2(v[1], v[0]))};
}

double bearingDegrees(GeoPoint from, GeoPoint to)
{
    // ln_get_rel_posn_angle gives the angle of its first position seen from its second.
    ln_equ_posn target {to.longitude, to.latitude};
    ln_equ_posn origin {from.longitude, from.latitude};
    const double angle = ln_get_rel_posn_angle(&target, &origin);
    return std::fmod(std::fmod(angle, 360.0) + 360.0, 360.0);
}

GeoPoint pillarPosition(int pillar)
{
    return alongGreatCircle(najafShrine, karbalaShrine, double(pillar - firstPillar) / (lastPillar - firstPillar));
}

double roadHeadingDegrees()
{
    return bearingDegrees(najafShrine, karbalaShrine);
}

double qiblaBearingDegrees(GeoPoint place)
{
    return bearingDegrees(place, kaaba);
}

}  // namespace amud::almanac
