// SPDX-License-Identifier: MIT
// The app's library loads the embedded content once; face registration is a
// set, so registering a face again changes nothing.
#include "text/text_library.hpp"

#include <algorithm>

#include <cassert>
#include <cstdio>
#include <cstdlib>

namespace amud::text {

// Decides when text may be drawn and remembers where it was placed. A holder calls facesReady,
// which consults the availability check and then runs the holder's callback, the place for its
// registerFace calls. After that canDraw maps each run's family to a face class and looks it up in
// the registered set. Placement notes are kept apart from this, merged into one record per block
// name. The free functions hold the fixed mapping from family to class name to qualified name.
std::string qualifiedFaceClassName(std::string_view faceClass)
{
    return std::string(kPackageName) + "." + std::string(faceClass);
}

// The package prefix is part of the match, so a bare Font_4 gets false.
bool embeddedFacesAvailable(std::string_view qualifiedClassName)
{
    return qualifiedClassName == qualifiedFaceClassName(kMainFaceClass)
        || qualifiedClassName == qualifiedFaceClassName(kNumeralFaceClass);
}

std::string_view faceClassOfFamily(std::string_view runFamily)
{
    if (runFamily == kMainFamily)
        return kMainFaceClass;
    if (runFamily == kNumeralFamily)
        return kNumeralFaceClass;
    return {};
}

// The content is kept by reference and must outlive the library.
TextLibrary::TextLibrary(const TextContent& content, FaceAvailability availability)
    : content_(content), availability_(std::move(availability))
{
}

TextLibrary& TextLibrary::app()
{
    static const TextContent content = [] {
        auto loaded = TextContent::load();
        if (!loaded.ok()) {
            // Unreachable in a build that passed the content check.
            for (const Diagnostic& error : loaded.errors)
                std::fprintf(stderr, "%s\n", error.describe().c_str());
            std::abort();
        }
        return std::move(*loaded);
    }();
    // Declared after the content it refers to, so it is built second and destroyed first.
    static TextLibrary library(content);
    return library;
}

const TextBlock& TextLibrary::block(std::string_view name) const
{
    const TextBlock* found = content_.find(name);
    if (!found) {
        std::fprintf(stderr, "amud: no text block named '%.*s'\n", int(name.size()), name.data());
        assert(found);
        // With NDEBUG the assert above vanishes; this still stops the program before the null
        // pointer is dereferenced.
        std::abort();
    }
    return *found;
}

bool TextLibrary::facesReady(std::string_view qualifiedFaceClassName, const std::function<void()>& installFaces)
{
    // An empty check counts as no, since calling an empty std::function would throw.
    if (!availability_ || !availability_(qualifiedFaceClassName))
        return false;
    if (installFaces)
        installFaces();
    return true;
}

void TextLibrary::registerFace(std::string_view faceClass)
{
    if (!registered_.contains(faceClass))
        registered_.emplace(faceClass);
}

bool TextLibrary::isFaceRegistered(std::string_view faceClass) const
{
    return registered_.contains(faceClass);
}

bool TextLibrary::canDraw(const TextBlock& block) const
{
    // An unknown family maps to an empty class name, and unless that name was registered the block
    // is refused. A block without runs passes.
    for (const TextParagraph& paragraph : block.paragraphs)
        for (const TextRun& run : paragraph.runs)
            if (!isFaceRegistered(faceClassOfFamily(run.family)))
                return false;
    return true;
}

void TextLibrary::notePlacement(std::string_view holderClass, std::string_view blockName, const PlacementNote& note)
{
    PlacementRecord& record = placements_[std::string(blockName)];
    if (record.holder.empty())
        record.holder = std::string(holderClass);
    switch (note.kind) {
    case PlacementNote::Kind::Frames:
        // Spans merge into one hull: frames 3 to 5 and then 10 to 12 give 3 to 12, and the gap is
        // not kept. On the first note value_or compares the note with itself.
        record.firstFrame = std::min(record.firstFrame.value_or(note.firstFrame), note.firstFrame);
        record.lastFrame = std::max(record.lastFrame.value_or(note.lastFrame), note.lastFrame);
        break;
    case PlacementNote::Kind::WholeLife:
        record.wholeLife = true;
        break;
    case PlacementNote::Kind::State: {
        static constexpr const char* names[] = { "up", "over", "down" };
        std::vector<std::string> states;
        // Rebuilding the list in this fixed order keeps it sorted and free of duplicates: down
        // noted first and up later gives up, down.
        for (int state = 1; state <= 3; ++state) {
            const bool had = std::find(record.states.begin(), record.states.end(), names[state - 1]) != record.states.end();
            if (had || state == note.state)
                states.emplace_back(names[state - 1]);
        }
        record.states = std::move(states);
        record.stateLayer = note.stateLayer;
        break;
    }
    }
}

const TextLibrary::PlacementRecord* TextLibrary::placementOf(std::string_view blockName) const
{
    // Later insertions into a std::map leave its elements in place, so the returned pointer stays
    // valid while new blocks are noted.
    const auto found = placements_.find(blockName);
    return found == placements_.end() ? nullptr : &found->second;
}

TextLibrary::HolderRecord TextLibrary::holderRecord(std::string_view holderClass) const
{
    const auto found = holders_.find(holderClass);
    return found == holders_.end() ? HolderRecord {} : found->second;
}

}  // namespace amud::text
