// SPDX-License-Identifier: MIT
// Puts the track rows of the audio pages (5 to 18) on their pages: each row's
// play and stop buttons, one row under the other. The page actions wire them.
#pragma once

namespace amud {

class PageSequence;

void placeTrackRows(PageSequence& pages);

}  // namespace amud
