// SPDX-License-Identifier: MIT
// The two credit lines are plain named boxes until the text layer supplies
// their blocks; visibility is all the clip ever changes on them. The name
// button is an instance of the name-button class Symbol1jhgf_228; its hit area
// reaches a little above and below its caption box so it is 44 units tall.
#include "intro/credit_clip.hpp"

#include "app/button.hpp"
#include "app/label_button.hpp"

#include <memory>

namespace amud {

namespace {

constexpr Rect clipBox {0, 0, 351.9, 140};
constexpr Rect personLineBox {0, 0, 351.9, 59};
constexpr Rect makerLineBox {0, 0, 230.1, 62};
constexpr double nameButtonWidth = 205.55;
constexpr double nameButtonHeight = 42.55;
constexpr double minimumTapHeight = 44;
constexpr Rect nameButtonHitArea {0, -(minimumTapHeight - nameButtonHeight) / 2, nameButtonWidth, minimumTapHeight};
constexpr Point nameButtonAt {(351.9 - nameButtonWidth) / 2, 88};

Placement member(Point at, const char* name, Rect box)
{
    return {1, 1, at, [name, box] { return std::make_shared<DisplayObject>(name, "", box); }};
}

}  // namespace

CreditClip::CreditClip() : Clip("mnrfgh_227", "", 1, clipBox)
{
    addPlacement(member({0, 0}, "textField_5", personLineBox));
    addPlacement(member({0, 0}, "fka", makerLineBox));
    addPlacement({1, 1, nameButtonAt,
                  [] { return makeLabelButton("button_5", "Symbol1jhgf_228", nameButtonHitArea); }});
    setFrameAction(1, [this] {
        setMemberVisible("fka", false);
        if (auto* button = childAs<Button>("button_5"))
            button->wire("creditTapHandler", [this] { creditTapHandler(); });
    });
}

void CreditClip::creditTapHandler()
{
    setMemberVisible("fka", true);
    setMemberVisible("textField_5", false);
}

void CreditClip::setMemberVisible(const char* name, bool visible)
{
    if (auto* block = child(name))
        block->setVisible(visible);
}

}  // namespace amud
