// SPDX-License-Identifier: MIT
// One tip card (`Symbol158_92`, …): a clip of one frame whose box is the
// card's width × height, with no action and no input. The tip itself is a
// text block that the text layer lays out within the box; a 706.2-tall box is
// allowed to run past the bottom of the stage, nothing is scaled.
#pragma once

#include "app/clip.hpp"
#include "guide/guide_topics.hpp"

namespace amud {

class TipCardClip final : public Clip {
public:
    explicit TipCardClip(const TipCard& card);
};

}  // namespace amud
