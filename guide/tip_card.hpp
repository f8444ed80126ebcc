// SPDX-License-Identifier: MIT
// One tip card (`Symbol158_92`, …): a clip of one frame whose box is the
// card's width × height, with no action and no input. The tip itself is the
// content's block CLASS.tip, laid out within the box for the clip's whole
// life; a 706.2-tall box is allowed to run past the bottom of the stage,
// nothing is scaled. A card whose tip holds numerals registers the numeral
// face as well as the main one.
#pragma once

#include "app/text_holder.hpp"
#include "guide/guide_topics.hpp"

#include <string>
#include <string_view>

namespace amud {

class TipCardClip final : public TextClip {
public:
    TipCardClip(const TipCard& card, text::TextLibrary& library);

    // The content's name of a card's block: "Symbol158_92.tip".
    static std::string blockName(std::string_view cardClass);
};

}  // namespace amud
