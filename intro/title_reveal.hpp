// SPDX-License-Identifier: MIT
// The title reveal, mvirahjelerfani_218, on the main menu's page: over 50
// frames its mask clip `mask_mc` (artwork, never touched by code) unveils the
// app's full title, which then stays. Two title blocks of the same content
// take turns so the title shows without a break from frame 44 on:
//
// | frames | title shown by          |
// |--------|-------------------------|
// | 1–43   | nothing (artwork alone) |
// | 44–49  | the first block         |
// | 50     | the second block; hold  |
//
// Until the text layer supplies the two blocks they are plain placeholders
// named `titleBlock_1` and `titleBlock_2`, so their spans can be seen.
#pragma once

#include "app/clip.hpp"

namespace amud {

class TitleReveal final : public Clip {
public:
    static constexpr int lastFrame = 50;
    static constexpr int firstTitleFrame = 44;

    TitleReveal();
};

}  // namespace amud
