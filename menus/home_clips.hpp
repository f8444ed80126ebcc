// SPDX-License-Identifier: MIT
// The two home clips that stand in the top left corner of the sections' pages.
// Each plays a short entrance with its button already in place but unwired,
// then holds on its last frame and wires the button.
//
// | clip               | frames | last frame wires | tap does                        |
// |--------------------|--------|------------------|---------------------------------|
// | `Symbol176_49`     | 30     | `button_109`     | silence all; show "main"        |
// | `Symbol176copy_95` | 8      | `buttonas`       | show "fehn1" (nothing silenced) |
//
// `Symbol176copy_95` is a copy of the first clip and still carries its
// `button_109`, which nothing is bound to; it is kept hidden so that it takes
// no taps and never stands over the first clip's button.
#pragma once

#include "app/clip.hpp"

namespace amud {

class PageSequence;

// Symbol176_49: the home button, back to the main menu.
class HomeClip final : public Clip {
public:
    static constexpr int wiringFrame = 30;
    explicit HomeClip(PageSequence& pages);
};

// Symbol176copy_95: the second home button, back to the guide's topic menu.
class TopicHomeClip final : public Clip {
public:
    static constexpr int wiringFrame = 8;
    explicit TopicHomeClip(PageSequence& pages);
};

}  // namespace amud
