// SPDX-License-Identifier: MIT
// The road companion's answers for the pillar typed, as the text of its
// computed blocks: how far from pillar 1 and to pillar 1452, the nearest map
// point of each category ahead (or behind), today's prayer times there, today's
// solar and lunar dates with the days to the fortieth day, and the qibla. Plain
// text composition over the almanac; nothing here draws or reads the clock.
//
// Texts keep the content's conventions: every digit is ASCII in a run of its
// own in the numeral face, everything else in the main face, and a paragraph
// that ends in a mark ends with a right-to-left mark so the mark stands at the
// sentence's end under the fixed left-to-right paragraph direction.
#pragma once

#include "almanac/civil_date.hpp"
#include "guide/map_tables.hpp"
#include "guide/pillar_entry.hpp"
#include "text/text_block.hpp"
#include "text/text_library.hpp"

#include <optional>
#include <string>
#include <vector>

namespace amud {

// The nearest point of one map category at the pillar or beyond it, else the
// nearest behind it.
struct NearestPoint {
    const MapCategory* category = nullptr;
    const MapPoint* point = nullptr;
    int metres = 0;        // along the road, never negative
    bool behind = false;   // none of the category lies ahead
};
std::vector<NearestPoint> nearestPoints(int pillar);

// "36/2": kilometres with one decimal, rounded to the nearest 100 m, with a
// slash of the main face between two numeral runs, as Iranian print often
// writes a decimal. A slash draws the whole part left of the tenths under the
// fixed left-to-right paragraph direction, in any face; the Arabic decimal
// separator (U+066B), an Arabic-number character, draws as «2٫36» when the
// digits and it are shaped in one face; a full stop would read as a Persian
// zero.
std::string kilometres(int metres);
// The walk at 4 km/h without rests, to the nearest minute: "9 ساعت و 5 دقیقه".
std::string walkingTime(int metres);
// Which way the qibla lies for a walker facing toward Karbala, as words that
// end in «شما»: the turn in degrees clockwise, from −180 to 180.
std::string qiblaWords(double turnDegrees);
// The turn from the road's heading toward the qibla at the pillar.
double qiblaTurnDegrees(int pillar);

class CompanionAnswers {
public:
    // The library gives the map points' headings from their caption blocks, so the
    // map and the companion name a place with the same words.
    explicit CompanionAnswers(const text::TextLibrary& library) : library_(library) {}

    // Every computed block (companion_layout::blocks, in that order) for what is
    // typed. With no pillar typed, or a number no pillar has, the answers are empty
    // and the message says why; without today's date the times and dates are empty.
    std::vector<text::TextBlock> blocks(const PillarEntry& typed, std::optional<almanac::CivilDate> today) const;

    // One empty paragraph: a block with nothing to say.
    static std::vector<text::TextParagraph> nothing();

    // A point's heading: the first paragraph of its caption, or for a plain pillar
    // mark its category's word.
    std::string headingOf(const MapPoint& point) const;

private:
    std::vector<text::TextParagraph> pillar(const PillarEntry& typed) const;
    std::vector<text::TextParagraph> message(const PillarEntry& typed) const;
    std::vector<text::TextParagraph> distance(int pillar) const;
    std::vector<text::TextParagraph> ahead(int pillar) const;
    std::vector<text::TextParagraph> times(int pillar, almanac::CivilDate today) const;
    std::vector<text::TextParagraph> date(almanac::CivilDate today) const;
    std::vector<text::TextParagraph> qibla(int pillar) const;

    const text::TextLibrary& library_;
};

}  // namespace amud
