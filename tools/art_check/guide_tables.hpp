// SPDX-License-Identifier: MIT
// The guide's tables as one JSON document, for the script that draws the
// guide's artwork (content/art/make_guide_art.py): the map's layout and road
// with the spot of every pillar, each category's selector with its panels and
// its point buttons where the map places them, and each topic's title, cards
// and pages. The script draws from these instead of keeping copies, so every
// drawing stands where the code puts its object.
#pragma once

#include <iosfwd>

namespace amud::art {

// Writes the document and a newline.
void writeGuideTables(std::ostream& out);

}  // namespace amud::art
