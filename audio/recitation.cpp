// SPDX-License-Identifier: MIT
// The text parts stand in the middle of their pages as one-frame clips of the
// text block's box, each holding its one block of the prayer (named for the clip's
// class, content/text/prayer.blocks) for its whole life; the timers draw nothing
// while they count.
#include "audio/recitation.hpp"

#include "app/page_sequence.hpp"
#include "app/text_holder.hpp"

#include <array>
#include <memory>
#include <string>

namespace amud {

namespace {

constexpr std::array<RecitationSegment, 7> segments = {{
    {73, "Symbol209_204", "Symbol210_203", 1804, "m1"},
    {74, "Symbol211_207", "Symbol212_206", 1444, "m2"},
    {75, "Symbol213_209", "Symbol214_208", 1348, "m3"},
    {76, "Symbol215_211", "Symbol216_210", 1492, "m4"},
    {77, "Symbol217_213", "Symbol218_212", 1204, "m5"},
    {78, "Symbol219_215", "Symbol220_214", 1516, "m6"},
    {79, "Symbol221_217", "", 0, ""},
}};

constexpr Rect textPartBox {0, 0, 426.1, 564.1};
constexpr Point textPartAt {(stageWidth - 426.1) / 2, 120};

}  // namespace

std::span<const RecitationSegment> recitationSegments()
{
    return segments;
}

PageTimer::PageTimer(PageSequence& pages, const RecitationSegment& segment)
    : Clip("", std::string(segment.timer), segment.actionFrame)
{
    setFrameAction(segment.actionFrame, [&pages, &segment] { pages.playFromLabel(segment.nextLabel); });
}

void placeRecitation(PageSequence& pages)
{
    for (const RecitationSegment& segment : segments) {
        const std::string textPart(segment.textPart);
        pages.placeOnPages(segment.page, segment.page, textPartAt, [&pages, textPart] {
            auto clip = std::make_shared<TextClip>("", textPart, 1, textPartBox, pages.textLibrary(), FaceUse::Main);
            clip->text().setUp({{textPart, WholeLife {}, {0, 0}}});
            return clip;
        });
        if (segment.actionFrame > 0) {
            pages.placeOnPages(segment.page, segment.page, {0, 0},
                               [&pages, &segment] { return std::make_shared<PageTimer>(pages, segment); });
        }
    }
}

}  // namespace amud
