// SPDX-License-Identifier: MIT
// The layout interface of the text layer: a block's paragraphs become positioned lines,
// and a laid-out block draws itself. Everything above this header sees only these
// types, so a lighter backend can replace the Pango one on a phone.
//
// Coordinates. A block is always laid out as horizontal lines in "line space": u runs
// along a line from the box's start edge (0 at the edge, the inset included), v runs
// across the lines from the start edge, and a line's baseline is a v. For a horizontal
// block line space is the box itself (u = x, v = y). A vertical block is the same
// layout turned a quarter turn clockwise: box x = width − v, box y = u, so lines run
// downwards, each later line stands left of the one before, and start is the top.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "text/faces.hpp"
#include "text/text_block.hpp"

typedef struct _cairo cairo_t;

namespace amud::text {

struct Rect {
    double x = 0, y = 0, width = 0, height = 0;
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
};

// A stretch of one line shaped with one font, from one run.
struct GlyphRunGeometry {
    int paragraph = 0;               // index into the block's paragraphs
    int run = 0;                     // index into that paragraph's runs
    std::string faceFamily;          // family of the font the engine actually chose
    const FaceInfo* face = nullptr;  // the embedded face that family belongs to
    std::vector<std::uint32_t> glyphs;
    bool hasMissingGlyphs = false;   // some character has no glyph in the chosen face
    std::vector<char32_t> missingCharacters;   // those characters
    bool isRightToLeft = false;      // its glyphs read from right to left (bidi level odd)
    double left = 0, right = 0;      // logical extent along the line (u)
};

struct LineGeometry {
    int paragraph = 0;
    std::string text;                // the line's characters, in logical order
    double baseline = 0;             // v of the baseline
    double lineHeight = 0;           // distance from the previous baseline (largest over its runs)
    double ascent = 0, descent = 0;  // logical, from the fonts on the line
    double logicalLeft = 0, logicalRight = 0;
    double inkLeft = 0, inkRight = 0;
    bool shown = false;              // false when the line does not fit in the box
    std::vector<GlyphRunGeometry> runs;   // in visual order, left to right
};

struct BlockGeometry {
    LineFlow lineFlow = LineFlow::Horizontal;
    double width = 0, height = 0;    // of the box
    double lineLength = 0;           // the inner length lines wrap at
    std::vector<LineGeometry> lines; // every line, shown or not, in order
    int shownLineCount = 0;
    bool isCutByHeight = false;      // some line did not fit and is not shown

    // A rectangle given in line space, in box coordinates (turned for vertical blocks).
    Rect toBox(const Rect& lineSpace) const;
    // The ink of the shown lines (and their highlights) in box coordinates.
    Rect inkBounds() const { return inkBounds_; }

    Rect inkBounds_;
};

class LaidOutBlock {
public:
    virtual ~LaidOutBlock() = default;
    virtual const BlockGeometry& geometry() const = 0;
    // Draws the shown lines with the box's top-left corner at the user-space origin of
    // cr: highlights first, then the glyphs.
    virtual void draw(cairo_t* cr) const = 0;
};

class TextEngine {
public:
    virtual ~TextEngine() = default;
    virtual std::unique_ptr<LaidOutBlock> layout(const TextBlock& block) = 0;
};

// The Pango + HarfBuzz + FriBidi engine over the given faces, which must outlive it.
// Each face's runs are drawn at its sizeAdjust × their size.
std::unique_ptr<TextEngine> createPangoEngine(const Faces& faces);
// The same with another size adjustment for the main face (and the numeral face
// scaled along with it), for the script that finds the largest one at which the
// content fits.
std::unique_ptr<TextEngine> createPangoEngine(const Faces& faces, double mainSizeAdjust);

}  // namespace amud::text
