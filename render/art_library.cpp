// SPDX-License-Identifier: MIT
// Only the grounds' root attributes are read up front (which pages, which
// letterbox colour); every drawing waits until it is first drawn, so start-up
// parses nothing but the first page's artwork.
#include "render/art_library.hpp"

#include "render/art_check.hpp"
#include "render/svg_outline.hpp"

#include "base/embedded_file.hpp"
#include "base/numbers.hpp"

#include <algorithm>

namespace amud::art {

// Holds the files by reference, so they must outlive the library. Whether they are embedded is
// decided by address: only the very object that embedded() returns counts, not another with equal
// contents.
ArtLibrary::ArtLibrary(const ArtFiles& files) : files_(files), filesEmbedded_(&files == &ArtFiles::embedded())
{
    for (const ArtFile& file : files_.files()) {
        if (!file.name.starts_with("ground-") || !file.name.ends_with(".svg"))
            continue;
        const auto outline = SvgOutline::read(file.bytes, file.name);
        doneReading(file);
        // A ground that does not read, has no data-pages or has a list that does not parse is
        // passed over silently; its pages then have no ground from it.
        const std::string* pages = outline.ok() ? outline->attribute("data-pages") : nullptr;
        if (!pages)
            continue;
        auto list = parsePageList(*pages);
        if (!list.ok())
            continue;
        const std::string* letterbox = outline->attribute("data-letterbox");
        const auto colour = letterbox ? parseColour(*letterbox) : std::nullopt;
        // A missing or unreadable letterbox colour becomes 0, so letterbox() gives nullopt only
        // for a page without a ground.
        grounds_.push_back({file.name, std::move(*list), colour.value_or(0)});
    }
}

void ArtLibrary::doneReading(const ArtFile& file) const
{
    if (filesEmbedded_)
        releaseEmbeddedPages(file.bytes);
}

const ArtLibrary::Ground* ArtLibrary::groundOf(int page) const
{
    // Where two grounds list the same page, the first in file order wins.
    for (const Ground& g : grounds_) {
        if (std::find(g.pages.begin(), g.pages.end(), page) != g.pages.end())
            return &g;
    }
    return nullptr;
}

const Drawing* ArtLibrary::parsed(const std::string& fileName, bool isButton)
{
    // A file shown both by a button and by something else is parsed twice, as two entries with
    // their own last use.
    const auto key = std::pair {fileName, isButton};
    if (const auto it = parsed_.find(key); it != parsed_.end()) {
        it->second.lastUse = epoch_;
        return it->second.drawing.get();
    }
    const ArtFile* file = files_.find(fileName);
    auto created = file ? Drawing::create(*file, files_, isButton) : Result<std::unique_ptr<Drawing>> {};
    // librsvg keeps its own tree of the document, never its bytes.
    if (file)
        doneReading(*file);
    std::unique_ptr<Drawing> drawing = created.ok() ? std::move(*created) : nullptr;
    // A failure is kept as a null drawing, so the file is not tried again on every paint, only
    // after releaseUnused has dropped the entry.
    return parsed_.emplace(key, Parsed {std::move(drawing), epoch_}).first->second.drawing.get();
}

std::size_t ArtLibrary::releaseUnused(std::size_t keep, const std::function<void(const Drawing&)>& forget,
                                      const std::function<bool(const Drawing&)>& staysParsed)
{
    std::vector<decltype(parsed_)::iterator> unused;
    for (auto it = parsed_.begin(); it != parsed_.end(); ++it) {
        if (it->second.lastUse != epoch_)
            unused.push_back(it);
    }
    if (unused.size() <= keep)
        return 0;
    // Latest use first: in epoch 9 with last uses 3, 8 and 5 and keep 1, the drawing of 8 stays
    // and those of 5 and 3 are up for release.
    std::sort(unused.begin(), unused.end(),
              [](const auto& a, const auto& b) { return a->second.lastUse > b->second.lastUse; });
    std::size_t released = 0;
    for (std::size_t i = keep; i < unused.size(); ++i) {
        const Drawing* drawing = unused[i]->second.drawing.get();
        if (drawing && staysParsed && staysParsed(*drawing))
            continue;
        // Must come before the erase: ArtRasterCache, for one, finds its rasters by the addresses
        // of the drawing's pieces.
        if (drawing)
            forget(*drawing);
        // Erasing from a map leaves its other iterators valid, so the rest of the list can still
        // be used.
        parsed_.erase(unused[i]);
        ++released;
    }
    return released;
}

const Drawing* ArtLibrary::drawing(std::string_view key, DrawingKind kind)
{
    if (key.empty())
        return nullptr;
    auto it = resolved_.find(key);
    // An empty result is remembered too, so a key without a drawing is resolved only once.
    if (it == resolved_.end())
        it = resolved_.emplace(std::string(key), resolveDrawing(files_, key)).first;
    const std::string& fileName = it->second;
    if (fileName.empty())
        return nullptr;
    return parsed(fileName, kind == DrawingKind::Button);
}

const Drawing* ArtLibrary::ground(int page)
{
    const Ground* g = groundOf(page);
    return g ? parsed(g->fileName, false) : nullptr;
}

std::optional<unsigned> ArtLibrary::letterbox(int page) const
{
    const Ground* g = groundOf(page);
    if (!g)
        return std::nullopt;
    return g->letterbox;
}

}  // namespace amud::art
