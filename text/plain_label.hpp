// SPDX-License-Identifier: MIT
// One line of lettering in the main face, for drawings that carry a caption of their
// own (placeholders, the drawn captions of the menus). It is not a text block: no
// box, no wrapping, no styles beyond size, colour and opacity. The line is laid out
// left-to-right like every paragraph of the app and drawn through Pango on whatever
// cairo context it is given, so it is as sharp as that context's device scale.
#pragma once

#include <cstdint>
#include <string_view>

typedef struct _cairo cairo_t;

namespace amud::text {

// Which point of the line stands at x.
enum class PlainAlign { Left, Center, Right };

// Draws utf8 with its baseline at y and its left end, centre or right end at x, in
// the cr's user space, at size (user units), colour 0xRRGGBB and opacity alpha.
void drawPlainLabel(cairo_t* cr, std::string_view utf8, double x, double y, double size,
                    std::uint32_t rgb, double alpha = 1.0, PlainAlign align = PlainAlign::Left);

// The advance width of the same line in user units, to fit a label to a drawing.
double plainLabelWidth(std::string_view utf8, double size);

}  // namespace amud::text
