// SPDX-License-Identifier: MIT
// The check of the artwork against what the app shows. Two kinds of fault:
// a malformed file (it does not parse with librsvg, has <text>, gives one id
// to two elements, a button
// without its three state groups, a motion that does not read or names no
// group of its drawing, an alias to nothing, a ground with bad attributes, a
// page with two grounds), and a missing drawing (an object the app shows, or
// a page without a ground). While the drawings are being made only the first
// kind fails the build.
#pragma once

#include "render/art_files.hpp"
#include "render/art_key.hpp"

#include <string>
#include <vector>

namespace amud::art {

struct DrawingNeed {
    std::string key;
    DrawingKind kind = DrawingKind::Plain;
    int frameCount = 1;
    // False for objects that draw nothing of their own (no bounds) or never
    // show: a drawing for them is allowed, not asked for.
    bool required = true;
    std::string where;  // a path and the pages, to name it in a report
};

struct ArtNeeds {
    std::vector<DrawingNeed> drawings;
    std::vector<int> shownPages;

    const DrawingNeed* find(std::string_view key) const;
};

struct ArtReport {
    std::vector<Diagnostic> malformed;
    std::vector<std::string> missing;
    std::vector<std::string> unused;  // drawings for no object the app shows
};

// Files that belong to the art folder without being a key's drawing.
bool isFreeStandingDrawing(std::string_view name);

// The key's drawing file after following aliases; empty when there is none.
std::string resolveDrawing(const ArtFiles& files, std::string_view key);

ArtReport checkArt(const ArtFiles& files, const ArtNeeds& needs);

}  // namespace amud::art
