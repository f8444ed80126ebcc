// SPDX-License-Identifier: MIT
// The guide's topic menu, Symbol147_66: a drawn reveal behind its mask clip
// `mask_mc` (artwork; no action refers to it), then five topic buttons that
// open the guide's topics. The buttons stand on the menu from frame 1 but are
// wired only at frame 54, so a tap during the reveal does nothing. No topic
// button silences: the topics' pages are hold pages.
//
// | frame | what happens                                   |
// |-------|------------------------------------------------|
// | 1     | mask_mc and m1–m5 placed, unwired; reveal plays |
// | 2–53  | reveal                                         |
// | 54    | wire m1–m5 in order; hold                      |
#pragma once

#include "app/clip.hpp"

#include <span>
#include <string_view>

namespace amud {

class PageSequence;

// A topic button: its instance name, its caption class and the topic's label.
struct TopicEntry {
    std::string_view button;
    std::string_view captionClass;
    std::string_view label;
};

std::span<const TopicEntry> topicEntries();

class TopicMenu final : public Clip {
public:
    static constexpr int wiringFrame = 54;

    explicit TopicMenu(PageSequence& pages);
};

}  // namespace amud
