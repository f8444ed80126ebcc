// SPDX-License-Identifier: MIT
// Each track row is its play and stop buttons plus two text blocks of the page
// sequence: the title (right-aligned, ending just left of the play button) and, under
// its left part, the speaker. The page sequence registers all 134 blocks once, here,
// at start-up, in page order; page 11's carry the span 11-12 (page 12 only redirects,
// so they are taken down again before anything is drawn on it).
#include "audio/track_rows.hpp"

#include "app/button.hpp"
#include "app/page_sequence.hpp"
#include "app/text_holder.hpp"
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

// The blocks stand between the buttons: the title's box (225.8 wide) ends 4 units
// before the play button; the speaker's (99.75 wide) starts 4 units after the stop
// button, under the title, and ends above the next row's title.
constexpr Point titleOffset {playLeft - 4 - 225.8, -2};
constexpr Point speakerOffset {stopLeft + buttonSize + 4, 44};

// Pages 11 and 12 are one span for the blocks of page 11's rows.
FrameSpan blockSpanOf(const TrackRow& row)
{
    return {row.page, row.page == 11 ? 12 : row.page};
}

std::string trackTitleBlockName(const TrackRow& row)
{
    return "row." + std::string(row.playButton) + ".title";
}

std::string trackSpeakerBlockName(const TrackRow& row)
{
    return "row." + std::string(row.playButton) + ".speaker";
}

void wireRowsOf(PageSequence& pages, int page)
{
    SoundModel& sound = pages.sound();
    for (const TrackRow& row : rowsOfPage(page)) {
        if (auto* play = pages.control(row.playButton)) {
            play->wire("play", [&sound, &row] {
                sound.silenceAll();
                sound.startAtOffset(row.slot, row.offsetMs);
            });
        }
        if (auto* stop = pages.control(row.stopButton))
            stop->wire("stop", [&sound] { sound.silenceAll(); });
    }
}

}  // namespace

void placeTrackRows(PageSequence& pages)
{
    pages.rowWiring = [&pages](int page) { wireRowsOf(pages, page); };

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

    // The page sequence as a text holder (its frame actions are the page actions,
    // bound by the page table already).
    auto text = std::make_shared<TextHolder>(pages.textLibrary(), pages, FaceUse::Main);
    text->checkFaces();
    if (text->isWaitingForFaces()) {
        // Its frames are its pages: the check runs again on every page entered.
        auto previous = pages.onPageEntered;
        pages.onPageEntered = [previous, text](int page) {
            if (previous)
                previous(page);
            text->onFrameConstructed();
        };
    }
    for (const TrackRow& row : seekTable()) {
        const double top = firstRowTop + (row.row - 1) * rowPitch;
        text->addTextBlock(trackTitleBlockName(row), blockSpanOf(row), {titleOffset.x, top + titleOffset.y});
        text->addTextBlock(trackSpeakerBlockName(row), blockSpanOf(row), {speakerOffset.x, top + speakerOffset.y});
    }
    text->finishTextBlocks();
}

}  // namespace amud
