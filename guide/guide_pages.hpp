// SPDX-License-Identifier: MIT
// Puts each guide topic's title clip and tip cards on pages 22 to 71.
#pragma once

namespace amud {

class PageSequence;

void placeGuidePages(PageSequence& pages);

}  // namespace amud
