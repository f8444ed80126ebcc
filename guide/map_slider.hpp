// SPDX-License-Identifier: MIT
// The map's up/down slider, `Symbol5copy3b_247`: thirteen frames of artwork
// that slide its strip down or up, with its up button `button_3` and its down
// button `button_2` on every frame. A tap plays from the movement's own label
// until the next resting frame; a tap during a movement jumps back to the
// label and runs the movement again.
//
// | frame | label   | action                                             |
// |-------|---------|----------------------------------------------------|
// | 1     |         | rest; wire button_3 → play from "bala",            |
// |       |         | button_2 → play from "paeen"; hold                 |
// | 2–6   | "paeen" on 2 | the down movement                             |
// | 7     |         | rest (down); hold                                  |
// | 8–12  | "bala" on 8  | the up movement                               |
// | 13    |         | rest (up); hold                                    |
//
// Each movement takes five ticks from its label to its resting frame. Two
// taps of the same button within one tick are one jump to the label: the
// second is a jump to the current frame and changes nothing.
#pragma once

#include "app/clip.hpp"

namespace amud {

class MapSlider final : public Clip {
public:
    static constexpr int frameCount = 13;
    static constexpr int downFrame = 2;
    static constexpr int downRest = 7;
    static constexpr int upFrame = 8;
    static constexpr int upRest = 13;
    MapSlider();

private:
    void wireButtons();
};

}  // namespace amud
