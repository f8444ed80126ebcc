// SPDX-License-Identifier: MIT
// The action run each time a page is entered, and the table of all 86 of them.
// Every action ends by holding on its page or by showing another page, so the
// page sequence never advances by itself.
#pragma once

#include "app/sound_model.hpp"

#include <span>
#include <string_view>

namespace amud {

enum class PageActionKind {
    Startup,          // page 1: gesture mode, swipe and key subscriptions, skip button; hold
    Hold,             // hold
    Redirect,         // silence all; show the label
    OpenPart,         // silence all; create the part's asset into its slot; wire rows; hold
    WireRows,         // wire the page's rows; hold
    StartRecitation,  // silence all; create Mysound8 into song8; start it at 1 ms; hold
    PlaySegment,      // silence all; start song8 at the page's offset; hold
};

struct PageAction {
    PageActionKind kind = PageActionKind::Hold;
    std::string_view label {};  // Redirect
    SoundSlot slot = SoundSlot::Song;  // OpenPart
    int offsetMs = 0;  // PlaySegment

    // Whether entering a page with this action silences all sound.
    bool silences() const;
};

inline constexpr int pageCount = 86;

// The action of a page from 1 to pageCount.
const PageAction& pageAction(int page);

struct PageLabel {
    std::string_view name;
    int page;
};

// Where every label of the page sequence stands.
std::span<const PageLabel> pageLabels();

}  // namespace amud
