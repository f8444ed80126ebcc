// SPDX-License-Identifier: MIT
// The artwork the renderer draws from: each key's drawing (following aliases),
// parsed by librsvg on first use and kept while it is in use (the owner may
// release those long unused, see releaseUnused); each page's ground and the
// colour around the stage on that page. A key without a drawing yields none,
// and the renderer keeps its placeholder for it.
#pragma once

#include "render/art_files.hpp"
#include "render/art_key.hpp"
#include "render/drawing.hpp"

#include <functional>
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

    // How many parsed drawings are kept now.
    std::size_t parsedCount() const { return parsed_.size(); }

    // Starts an epoch: drawings used from now on are not released until the next one.
    void beginEpoch() { ++epoch_; }
    // Releases the parsed drawings that the current epoch has not used, all but the
    // `keep` most recently used of them, telling forget first so that nothing
    // keeps pointing into them; a later use parses the file again. Returns how
    // many it released. A drawing stays beyond them while staysParsed holds for it.
    std::size_t releaseUnused(std::size_t keep, const std::function<void(const Drawing&)>& forget,
                              const std::function<bool(const Drawing&)>& staysParsed = {});

private:
    struct Ground {
        std::string fileName;
        std::vector<int> pages;
        unsigned letterbox = 0;
    };
    const Ground* groundOf(int page) const;
    const Drawing* parsed(const std::string& fileName, bool isButton);

    // Lets go of the pages that reading the file brought in, when it is embedded.
    void doneReading(const ArtFile& file) const;

    const ArtFiles& files_;
    const bool filesEmbedded_;
    std::vector<Ground> grounds_;
    struct Parsed {
        std::unique_ptr<Drawing> drawing;   // null: librsvg refused it
        std::size_t lastUse = 0;            // the last epoch that used it
    };
    std::map<std::pair<std::string, bool>, Parsed> parsed_;
    std::size_t epoch_ = 0;
    std::map<std::string, std::string, std::less<>> resolved_;  // key: its file, or empty
};

}  // namespace amud::art
