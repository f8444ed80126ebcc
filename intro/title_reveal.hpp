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
// The two blocks are anonymous text blocks, as every block but the credit
// lines is.
#pragma once

#include "app/text_holder.hpp"

namespace amud {

class TitleReveal final : public TextClip {
public:
    static constexpr int lastFrame = 50;
    static constexpr int firstTitleFrame = 44;
    // The content's names of the two blocks.
    static constexpr const char* firstBlock = "mvirahjelerfani_218.title1";
    static constexpr const char* lastBlock = "mvirahjelerfani_218.title2";

    explicit TitleReveal(text::TextLibrary& library);
};

}  // namespace amud
