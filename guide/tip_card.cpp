// SPDX-License-Identifier: MIT
// A card is only its box for now; the text layer adds the tip's block.
#include "guide/tip_card.hpp"

#include <string>

namespace amud {

TipCardClip::TipCardClip(const TipCard& card)
    : Clip("", std::string(card.className), 1, Rect {0, 0, card.width, card.height})
{
}

}  // namespace amud
