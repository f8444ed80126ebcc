// SPDX-License-Identifier: MIT
// The card's block stands at the card's top left and has the card's box.
#include "guide/tip_card.hpp"

namespace amud {

namespace {

bool holdsNumerals(const text::TextBlock& block)
{
    for (const auto& paragraph : block.paragraphs)
        for (const auto& run : paragraph.runs)
            if (run.family == text::kNumeralFamily)
                return true;
    return false;
}

}  // namespace

std::string TipCardClip::blockName(std::string_view cardClass)
{
    return std::string(cardClass) + ".tip";
}

TipCardClip::TipCardClip(const TipCard& card, text::TextLibrary& library)
    : TextClip("", std::string(card.className), 1, Rect {0, 0, card.width, card.height}, library,
               holdsNumerals(library.block(blockName(card.className))) ? FaceUse::MainAndNumeral : FaceUse::Main)
{
    const std::string name = blockName(card.className);
    text().setUp({{name, WholeLife {}, {0, 0}}});
}

}  // namespace amud
