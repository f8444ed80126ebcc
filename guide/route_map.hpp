// SPDX-License-Identifier: MIT
// Puts the route map (its drawing, category chooser and slider) on its page.
#pragma once

#include <string_view>

namespace amud {

class PageSequence;

// The label of the route map's page.
inline constexpr std::string_view routeMapLabel = "nagh";

void placeRouteMap(PageSequence& pages);

}  // namespace amud
