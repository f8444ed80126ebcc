// SPDX-License-Identifier: MIT
// The seek table: every track row of the two audio collections, in page and
// row order, with its buttons and where its track starts in the part's sound.
// Tracks are not separate sounds; a row only seeks into its part's one sound.
#pragma once

#include "app/sound_model.hpp"

#include <span>
#include <string_view>

namespace amud {

struct TrackRow {
    int page;
    int row;  // from 1 on each page
    std::string_view playButton;
    std::string_view stopButton;
    SoundSlot slot;
    int offsetMs;
};

// All 67 rows, in page and row order.
std::span<const TrackRow> seekTable();

// The rows of one page (empty for a page without rows).
std::span<const TrackRow> rowsOfPage(int page);

}  // namespace amud
