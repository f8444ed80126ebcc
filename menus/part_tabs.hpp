// SPDX-License-Identifier: MIT
// The part tab bars of the two audio collections: Symbol10_39 on the lecture
// pages, Symbol11_63 on the eulogy pages. A bar has one frame, whose action
// holds it and wires its three tabs at once, so the tabs act from the moment
// their page shows. A tab shows its part's opening label and silences
// nothing itself; the opening page it enters silences and creates the part's
// sound afresh. A tab naming the page already shown changes nothing.
//
// | bar           | tab    | caption class | shows  |
// |---------------|--------|---------------|--------|
// | `Symbol10_39` | `bs1`  | `Symbol3_40`  | "sa1"  |
// |               | `bs2`  | (drawn)       | "sa2"  |
// |               | `bs4`  | `Symbol6_42`  | "sa4"  |
// | `Symbol11_63` | `bs11` | `Symbol3_40`  | "sa11" |
// |               | `bs22` | (drawn)       | "sa22" |
// |               | `bs44` | `Symbol6_42`  | "sa33" |
#pragma once

#include "app/clip.hpp"

#include <array>
#include <string_view>

namespace amud {

class PageSequence;

struct PartTab {
    std::string_view button;
    std::string_view captionClass;  // empty: the caption is part of the tab's drawing
    std::string_view label;
};

struct PartTabBarLayout {
    std::string_view className;
    std::array<PartTab, 3> tabs;
};

// The lecture collection's bar and the eulogy collection's bar.
const PartTabBarLayout& lectureTabBar();
const PartTabBarLayout& eulogyTabBar();

class PartTabBar final : public Clip {
public:
    PartTabBar(PageSequence& pages, const PartTabBarLayout& layout);
};

}  // namespace amud
