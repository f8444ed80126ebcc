// SPDX-License-Identifier: MIT
// Puts the track rows of the audio pages (5 to 18) on their pages: each row's
// play and stop buttons, one row under the other. A page action that names a
// page's rows has them wired here: play silences all and starts the row's part
// at the row's offset, stop silences all.
#pragma once

namespace amud {

class PageSequence;

void placeTrackRows(PageSequence& pages);

}  // namespace amud
