// SPDX-License-Identifier: MIT
// The content dump: every text block as one JSON document, in the field names of the
// text records (name, holder, firstFrame, lastFrame, states, stateLayer, lineFlow,
// width, height, visible, paragraphs with their runs), with each paragraph's lines as
// the engine lays them out, and the faces with their size adjustment. Content owners'
// and reviewers' tools read it; amud-content-check --json writes it.
//
// Fields that do not apply are null: the frames of a block that shows for its clip's
// whole life or in button states, the states of a block that is not a button's, the
// highlight opacity of a run without a highlight, and everything about placing a
// block that no holder places. A line's baseline is measured from the box's start
// edge across the lines (the top; the right edge in a vertical block), and its left
// and right are its extent along the line from the start edge, in box units.
#pragma once

#include <functional>
#include <ostream>
#include <string_view>

#include "text/text_content.hpp"
#include "text/text_engine.hpp"
#include "text/text_library.hpp"

namespace amud::text {

using PlacementLookup = std::function<const TextLibrary::PlacementRecord*(std::string_view blockName)>;

// The holder name the dump gives the page sequence's blocks.
inline constexpr std::string_view kPageSequenceHolder = "pages";

// Writes {"blocks": [...], "faces": {...}} and a newline. pageSequenceClass is the
// page sequence's class name, which the dump writes as "pages".
void writeContentJson(std::ostream& out, const TextContent& content, TextEngine& engine,
                      const PlacementLookup& placementOf, std::string_view pageSequenceClass);

// s as a JSON string, quotes included.
std::string jsonString(std::string_view s);

// value in its shortest form that reads back to the same double.
std::string jsonNumber(double value);

}  // namespace amud::text
