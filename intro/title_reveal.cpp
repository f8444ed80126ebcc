// SPDX-License-Identifier: MIT
// The title blocks are centred in the reveal's box, which stands across the
// top of the main menu's page, above the menu's buttons.
#include "intro/title_reveal.hpp"

#include <memory>

namespace amud {

namespace {

constexpr Rect revealBox {0, 0, 440, 200};
constexpr Rect maskBox {10, 30, 420, 160};
constexpr Point titleAt {(440 - 404.1) / 2, 80};

}  // namespace

TitleReveal::TitleReveal(text::TextLibrary& library)
    : TextClip("", "mvirahjelerfani_218", lastFrame, revealBox, library, FaceUse::Main)
{
    addPlacement({1, lastFrame, {0, 0}, [] { return std::make_shared<Clip>("mask_mc", "", lastFrame, maskBox); }});
    setFrameAction(lastFrame, [this] { hold(); });
    text().setUp({
        {firstBlock, FrameSpan {firstTitleFrame, lastFrame - 1}, titleAt},
        {lastBlock, FrameSpan {lastFrame, lastFrame}, titleAt},
    });
}

}  // namespace amud
