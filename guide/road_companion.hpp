// SPDX-License-Identifier: MIT
// The road companion: an overlay of the route map page that answers, for the
// pillar the walker types, how far it is, what is ahead, today's prayer times
// there, the date and the qibla. With it closed the map is exactly as it was;
// the page only gains the button `companion_open`.
//
// | event                          | overlay closed            | overlay open                    |
// |--------------------------------|---------------------------|---------------------------------|
// | tap `companion_open`           | opens it (no enter/sound) | (under the overlay: no hit)     |
// | tap `companion_close`          |                           | closes it                       |
// | Back key                       | shows "main", as always   | closes it and does nothing else |
// | swipe                          | steps, as always          | nothing                         |
// | Menu, Search keys              | their trace line          | their trace line                |
// | tap `digit_N`, `digit_delete`  |                           | the number changes; every answer|
// |                                |                           | is computed again at once       |
// | tap anything else under it     | (the map's own)           | nothing                         |
//
// The number typed outlives the overlay and the page: it is kept while the app
// runs, so the overlay opens again on it. Every entry of the map page starts
// with the overlay closed.
#pragma once

namespace amud {

class PageSequence;

// Puts `companion_open` and the overlay `companion` on the map page, above every
// other piece there (the home clip included), so it is placed last.
void placeRoadCompanion(PageSequence& pages);

}  // namespace amud
