// SPDX-License-Identifier: MIT
// The outline of an SVG file that the drawing conventions rest on: the root
// element's attributes, the ids of its top-level groups (the layers a motion
// moves and a button's states), where any <text> element stands, and every id
// that more than one element carries (a reference finds only one of them). librsvg
// draws the file; this only reads its structure, with line numbers for faults.
#pragma once

#include "base/diagnostic.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace amud::art {

struct SvgGroup {
    std::string id;
    int line = 0;
};

// An element whose id an element earlier in the file already has.
struct SvgRepeatedId {
    std::string id;
    int line = 0;        // the repeating element's line
    int firstLine = 0;   // the line of the first element with that id
};

struct SvgOutline {
    std::string rootName;
    std::map<std::string, std::string, std::less<>> rootAttributes;
    std::vector<SvgGroup> groups;  // top-level <g> elements with an id, in document order
    std::vector<int> textLines;   // lines of <text> elements, anywhere in the file
    std::vector<SvgRepeatedId> repeatedIds;  // anywhere in the file, in document order

    bool hasGroup(std::string_view id) const;
    const std::string* attribute(std::string_view name) const;

    // Reads the file; fails when it is not well-formed XML.
    static Result<SvgOutline> read(std::string_view bytes, std::string_view fileName);
};

}  // namespace amud::art
