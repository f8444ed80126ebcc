// SPDX-License-Identifier: MIT
// The recitation: seven text pages, 73 to 79, that turn by themselves in step
// with one recording. Each page shows its text part; pages 73 to 78 also
// carry a page timer, a clip that stands on its own page only, so it starts
// at frame 1 on every entry and is taken down (never to act) when its page
// is left. At its action frame it plays from the next page's label, whose
// page action restarts the recording at that page's own offset. Timing: frame
// N of a timer shows N − 1 ticks after its page was entered, so the timer of
// page 73 (frame 1804) turns the page 1803 ticks after entry.
//
// | page | text part       | timer           | action frame | plays from |
// |------|-----------------|-----------------|--------------|------------|
// | 73   | `Symbol209_204` | `Symbol210_203` | 1804         | "m1"       |
// | 74   | `Symbol211_207` | `Symbol212_206` | 1444         | "m2"       |
// | 75   | `Symbol213_209` | `Symbol214_208` | 1348         | "m3"       |
// | 76   | `Symbol215_211` | `Symbol216_210` | 1492         | "m4"       |
// | 77   | `Symbol217_213` | `Symbol218_212` | 1204         | "m5"       |
// | 78   | `Symbol219_215` | `Symbol220_214` | 1516         | "m6"       |
// | 79   | `Symbol221_217` | none            |              |            |
//
// The action frame is 24 × the segment's length in whole seconds, less 20:
// the page turns seven eighths of a second before the next segment begins.
// The start offsets themselves are the page actions' (app/page_table.cpp).
#pragma once

#include "app/clip.hpp"

#include <span>
#include <string_view>

namespace amud {

class PageSequence;

struct RecitationSegment {
    int page;
    std::string_view textPart;
    std::string_view timer;     // empty on the last page
    int actionFrame;            // 0 on the last page
    std::string_view nextLabel; // empty on the last page
};

std::span<const RecitationSegment> recitationSegments();

// A page timer: counts one frame per tick while its page shows and, at its
// last frame, plays from the next segment's label.
class PageTimer final : public Clip {
public:
    PageTimer(PageSequence& pages, const RecitationSegment& segment);
};

void placeRecitation(PageSequence& pages);

}  // namespace amud
