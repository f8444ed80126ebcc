// SPDX-License-Identifier: MIT
// The artwork the renderer draws from: each key's drawing (following aliases),
// parsed by librsvg once, on first use, and kept; each page's ground and the
// colour around the stage on that page. A key without a drawing yields none,
// and the renderer keeps its placeholder for it.
#pragma once

#include "render/art_files.hpp"
#include "render/art_key.hpp"
#include "render/drawing.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace amud::art {

class ArtLibrary {
public:
    explicit ArtLibrary(const ArtFiles& files = ArtFiles::embedded());
    ArtLibrary(const ArtLibrary&) = delete;
    ArtLibrary& operator=(const ArtLibrary&) = delete;

    // The drawing of the key, cut for the kind of object that shows it.
    const Drawing* drawing(std::string_view key, DrawingKind kind);
    const Drawing* ground(int page);
    std::optional<unsigned> letterbox(int page) const;

    // How many files librsvg has parsed so far.
    std::size_t parsedCount() const { return parsed_.size(); }

private:
    struct Ground {
        std::string fileName;
        std::vector<int> pages;
        unsigned letterbox = 0;
    };
    const Ground* groundOf(int page) const;
    const Drawing* parsed(const std::string& fileName, bool isButton);

    const ArtFiles& files_;
    std::vector<Ground> grounds_;
    std::map<std::pair<std::string, bool>, std::unique_ptr<Drawing>> parsed_;  // null: librsvg refused it
    std::map<std::string, std::string, std::less<>> resolved_;  // key: its file, or empty
};

}  // namespace amud::art
