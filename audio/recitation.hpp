// SPDX-License-Identifier: MIT
// Puts the recitation's text parts and page timers on pages 73 to 79.
#pragma once

namespace amud {

class PageSequence;

void placeRecitation(PageSequence& pages);

}  // namespace amud
