// SPDX-License-Identifier: MIT
// The art inventory: every object that ever shows, found by driving the real
// core headless. Each page that is ever shown is entered afresh and left to
// play out; then every frame of every clip that has one is visited and every
// button shown is tapped, each from a fresh start, one step deep, so hidden
// panels that a tap shows are found too. For each drawing key it records the
// kind, the local bounds (a button's hit area), the frame count and the pages.
#pragma once

#include "app/geometry.hpp"
#include "app/page_route.hpp"
#include "app/page_sequence.hpp"
#include "render/art_check.hpp"
#include "render/art_key.hpp"

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace amud::art {

struct InventoryEntry {
    std::string key;
    std::set<DrawingKind> kinds;
    std::set<std::string> bounds;  // "x,y WxH", one per distinct box
    int frameCount = 1;
    bool hasBounds = false;
    std::set<int> pages;        // where it shows
    std::set<int> hiddenPages;  // where it stands hidden
    std::string path;           // one path it shows at
};

class ArtInventory {
public:
    // Walks the whole app; takes a second or two.
    static ArtInventory walk();

    const std::map<std::string, InventoryEntry>& entries() const { return entries_; }
    const std::set<int>& shownPages() const { return shownPages_; }

    // What the check asks of the artwork.
    ArtNeeds needs() const;
    // The human-readable list, one key a line, with the state of its drawing.
    void writeList(std::ostream& out, const ArtFiles& files) const;

private:
    friend class InventoryWalk;
    void record(const DisplayObject& node, int page, bool shown);

    std::map<std::string, InventoryEntry> entries_;
    std::set<int> shownPages_;
    std::size_t findings_ = 0;  // grows with each key or page first seen
};

using amud::enterPage;
using amud::pagesEverShown;

}  // namespace amud::art
