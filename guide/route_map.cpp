// SPDX-License-Identifier: MIT
#include "guide/route_map.hpp"

namespace amud {

void placeRouteMap(PageSequence&)
{
}

}  // namespace amud
