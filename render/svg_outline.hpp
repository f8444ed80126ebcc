// SPDX-License-Identifier: MIT
// The outline of an SVG file that the drawing conventions rest on: the root
// element's attributes, the ids of its top-level groups (the layers a motion
// moves and a button's states), and where any <text> element stands. librsvg
// draws the file; this only reads its structure, with line numbers for faults.
#pragma once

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

struct SvgOutline {
    std::string rootName;
    std::map<std::string, std::string, std::less<>> rootAttributes;
    std::vector<SvgGroup> groups;  // top-level <g> elements with an id, in document order
    std::vector<int> textLines;   // lines of <text> elements, anywhere in the file

    bool hasGroup(std::string_view id) const;
    const std::string* attribute(std::string_view name) const;

    // Reads the file; on a fault returns "FILE:LINE: what is wrong" in error.
    static SvgOutline read(std::string_view bytes, std::string_view fileName, std::string& error);
};

}  // namespace amud::art
