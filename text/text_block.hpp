// SPDX-License-Identifier: MIT
// The record of one text block: a fixed box of styled Persian text, its paragraphs
// and their runs. These are plain values, filled from the content files and never
// changed afterwards; nothing here knows how text is shaped or drawn. The one thing
// to know: strings are kept exactly as stored (UTF-8, logical order, every space,
// tatweel and zero-width non-joiner included), and every paragraph is laid out
// left-to-right, so marks at a paragraph's ends are stored where they show.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace amud::text {

// The two family names the runs use. The text layer maps them to the embedded faces:
// "Adobe Arabic" to Font_4 (the main face), "B Compset" to Font_5 (the numeral face).
inline constexpr std::string_view kMainFamily = "Adobe Arabic";
inline constexpr std::string_view kNumeralFamily = "B Compset";

// The settings every block shares.
inline constexpr double kBlockInset = 2.0;        // stage units on each of the four sides
inline constexpr std::string_view kBlockLanguage = "en_AE";

// Colours are 0xRRGGBB.
using Rgb = std::uint32_t;

struct TextRun {
    std::string text;                 // UTF-8, exactly as stored; empty only in an empty paragraph
    std::string family;               // kMainFamily or kNumeralFamily
    double size = 0;                  // font size in stage units
    Rgb color = 0x000000;
    double lineHeightPercent = 0;     // baseline-to-baseline distance, percent of size
    double trackingPercent = 0;       // added after every character, percent of size
    double opacity = 1;               // of the glyphs
    std::optional<Rgb> highlight;     // painted behind the run's glyphs on every line it covers
    double highlightOpacity = 1;      // meaningful only with a highlight

    bool operator==(const TextRun&) const = default;
};

// Start and end are relative to the paragraph direction, which is always
// left-to-right: start is the left edge (the top in a vertical block).
enum class Align { Start, End, Center, Justify };

struct TextParagraph {
    Align align = Align::Start;
    Align lastLineAlign = Align::Start;   // governs only the last line of a justified paragraph
    std::vector<TextRun> runs;            // one or more; an empty paragraph is one run with empty text

    bool isEmpty() const { return runs.size() == 1 && runs.front().text.empty(); }
    bool operator==(const TextParagraph&) const = default;
};

// Horizontal: lines run across and stack downwards. Vertical: lines run top to
// bottom and stack from right to left (the horizontal layout turned a quarter turn
// clockwise).
enum class LineFlow { Horizontal, Vertical };

// A block's own record: its box and content. Where it shows (its holder, its
// frames or button states, its stateLayer) and whether it is visible are kept
// by the holder that registers it (app/text_holder.hpp).
struct TextBlock {
    std::string name;                 // unique in the app
    double width = 0;                 // box size in stage units; origin at the top-left corner
    double height = 0;
    LineFlow lineFlow = LineFlow::Horizontal;
    std::vector<TextParagraph> paragraphs;

    bool operator==(const TextBlock&) const = default;
};

}  // namespace amud::text
