// SPDX-License-Identifier: MIT
// The text layer as the holders see it: the app's loaded block content, the faces
// registered so far, and the check that tells a holder whether a face class can be
// used yet. The library is plain C++ (no Pango): the core keeps one and hands it to
// every holder it constructs. The one thing to know: a block is drawn only once every
// face its runs use has been registered by some holder's installFaces; registering a
// face again changes nothing.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "text/text_content.hpp"

namespace amud::text {

// The app's package name: a face class is checked by its fully qualified name,
// "amud.Font_4".
inline constexpr std::string_view kPackageName = "amud";
inline constexpr std::string_view kMainFaceClass = "Font_4";
inline constexpr std::string_view kNumeralFaceClass = "Font_5";

std::string qualifiedFaceClassName(std::string_view faceClass);

// Whether a face class (by its qualified name) can be used now. The real app and
// amud-sim embed both faces, so they are available from the start; a test can
// inject a check that says no for a while.
using FaceAvailability = std::function<bool(std::string_view qualifiedClassName)>;
bool embeddedFacesAvailable(std::string_view qualifiedClassName);

// The face class a run family draws with ("Adobe Arabic" → Font_4, "B Compset" →
// Font_5), or empty for a family the app does not use.
std::string_view faceClassOfFamily(std::string_view runFamily);

class TextLibrary {
public:
    // What a holder class has done with the layer, for benchmarks and tests: how many
    // times it was constructed (finishTextBlocks) and how many placements it
    // registered in all.
    struct HolderRecord {
        int constructions = 0;
        int placements = 0;
    };

    explicit TextLibrary(const TextContent& content, FaceAvailability availability = embeddedFacesAvailable);
    TextLibrary(const TextLibrary&) = delete;
    TextLibrary& operator=(const TextLibrary&) = delete;

    // The app's library: the content embedded in the executable, loaded on first use
    // (the content check guarantees at build time that it loads), with the embedded
    // faces available at once.
    static TextLibrary& app();

    const TextContent& content() const { return content_; }
    // The block of that name; asserts that it exists (a missing block is a fault of
    // the code that names it, since all content is built in).
    const TextBlock& block(std::string_view name) const;
    bool hasBlock(std::string_view name) const { return content_.find(name) != nullptr; }

    // True when the named face class is available; then installFaces has run first.
    bool facesReady(std::string_view qualifiedFaceClassName, const std::function<void()>& installFaces);
    // Registers a face class ("Font_4"); registering it again has no further effect.
    void registerFace(std::string_view faceClass);
    bool isFaceRegistered(std::string_view faceClass) const;
    // How many registrations changed something (each face counts once at most).
    int faceRegistrationCount() const { return static_cast<int>(registered_.size()); }
    // Every face the block's runs use is registered.
    bool canDraw(const TextBlock& block) const;

    void setFaceAvailability(FaceAvailability availability) { availability_ = std::move(availability); }

    // Where a block shows, as its holder registered it: a span of frames (pages, for
    // the page sequence), the whole life of a single-frame clip, or button states with
    // their stateLayer. Every registration of the same block adds to one record.
    struct PlacementRecord {
        std::string holder;                       // the holder's class name
        std::optional<int> firstFrame, lastFrame; // the frames of all its spans, first to last
        bool wholeLife = false;
        std::vector<std::string> states;          // "up", "over", "down", each once, in that order
        std::optional<int> stateLayer;
    };
    struct PlacementNote {
        enum class Kind { Frames, WholeLife, State } kind;
        int firstFrame = 0, lastFrame = 0;       // Frames
        int state = 0;                           // State: 1 up, 2 over, 3 down
        int stateLayer = 0;                      // State
    };
    void notePlacement(std::string_view holderClass) { ++holders_[std::string(holderClass)].placements; }
    void notePlacement(std::string_view holderClass, std::string_view blockName, const PlacementNote& note);
    // The record of a block no holder has placed yet is nullptr.
    const PlacementRecord* placementOf(std::string_view blockName) const;
    void noteConstruction(std::string_view holderClass) { ++holders_[std::string(holderClass)].constructions; }
    HolderRecord holderRecord(std::string_view holderClass) const;

private:
    const TextContent& content_;
    FaceAvailability availability_;
    std::set<std::string, std::less<>> registered_;
    std::map<std::string, HolderRecord, std::less<>> holders_;   // one entry per holder class
    std::map<std::string, PlacementRecord, std::less<>> placements_;   // by block name
};

}  // namespace amud::text
