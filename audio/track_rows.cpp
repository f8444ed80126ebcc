// SPDX-License-Identifier: MIT
#include "audio/track_rows.hpp"

#include "app/button.hpp"
#include "app/page_sequence.hpp"
#include "audio/seek_table.hpp"

#include <memory>
#include <string>

namespace amud {

namespace {

// Row geometry on the 480-wide stage: the play button at the right (where a
// right-to-left reader starts), the stop button left of the title and
// speaker. The strip x < 76 is kept for the part tab bar.
constexpr double firstRowTop = 150;
constexpr double rowPitch = 96;
constexpr double buttonSize = 56;
constexpr double playLeft = 412;
constexpr double stopLeft = 84;

}  // namespace

void placeTrackRows(PageSequence& pages)
{
    for (const TrackRow& row : seekTable()) {
        const double top = firstRowTop + (row.row - 1) * rowPitch;
        const std::string play(row.playButton);
        const std::string stop(row.stopButton);
        pages.placeOnPages(row.page, row.page, {playLeft, top}, [play] {
            return std::make_shared<Button>(play, "", Rect {0, 0, buttonSize, buttonSize});
        });
        pages.placeOnPages(row.page, row.page, {stopLeft, top}, [stop] {
            return std::make_shared<Button>(stop, "", Rect {0, 0, buttonSize, buttonSize});
        });
    }
}

}  // namespace amud
