// SPDX-License-Identifier: MIT
// Puts the route map (its drawing, category chooser and slider) on its page.
#pragma once

namespace amud {

class PageSequence;

void placeRouteMap(PageSequence& pages);

}  // namespace amud
