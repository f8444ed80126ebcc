// SPDX-License-Identifier: MIT
// Puts each guide topic's title clip and tip cards on pages 22 to 71.
#pragma once

namespace amud {

// The top of every tip card, which stands centred: below the tallest title
// (72) with a little air.
inline constexpr double tipCardTop = 92;

class PageSequence;

void placeGuidePages(PageSequence& pages);

}  // namespace amud
