// SPDX-License-Identifier: MIT
// The title blocks are centred in the reveal's box, which stands across the
// top of the main menu's page, above the menu's buttons.
#include "intro/title_reveal.hpp"

#include <memory>

namespace amud {

namespace {

constexpr Rect revealBox {0, 0, 440, 200};
constexpr Rect maskBox {10, 30, 420, 160};
constexpr Rect titleBox {0, 0, 404.1, 72.3};
constexpr Point titleAt {(440 - 404.1) / 2, 80};

Placement titleBlock(int firstFrame, int lastFrame, const char* name)
{
    return {firstFrame, lastFrame, titleAt, [name] { return std::make_shared<DisplayObject>(name, "", titleBox); }};
}

}  // namespace

TitleReveal::TitleReveal() : Clip("", "mvirahjelerfani_218", lastFrame, revealBox)
{
    addPlacement({1, lastFrame, {0, 0}, [] { return std::make_shared<Clip>("mask_mc", "", lastFrame, maskBox); }});
    addPlacement(titleBlock(firstTitleFrame, lastFrame - 1, "titleBlock_1"));
    addPlacement(titleBlock(lastFrame, lastFrame, "titleBlock_2"));
    setFrameAction(lastFrame, [this] { hold(); });
}

}  // namespace amud
