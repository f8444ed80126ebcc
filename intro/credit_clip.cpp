// SPDX-License-Identifier: MIT
// The two credit lines are the app's only named text blocks; visibility is all
// the clip ever changes on them. The name
// button is an instance of the name-button class Symbol1jhgf_228; its hit area
// reaches a little above and below its caption box so it is 44 units tall.
#include "intro/credit_clip.hpp"

#include "app/button.hpp"
#include "app/label_button.hpp"

#include <memory>

namespace amud {

namespace {

constexpr Rect clipBox {0, 0, 351.9, 140};
constexpr double nameButtonWidth = 205.55;
constexpr double nameButtonHeight = 42.55;
constexpr double minimumTapHeight = 44;
constexpr Rect nameButtonHitArea {0, -(minimumTapHeight - nameButtonHeight) / 2, nameButtonWidth, minimumTapHeight};
constexpr Point nameButtonAt {(351.9 - nameButtonWidth) / 2, 88};

}  // namespace

CreditClip::CreditClip(text::TextLibrary& library) : TextClip("mnrfgh_227", "", 1, clipBox, library, FaceUse::Main)
{
    addPlacement({1, 1, nameButtonAt,
                  [&library] { return makeLabelButton(library, "button_5", "Symbol1jhgf_228", nameButtonHitArea); }});
    setFrameAction(1, [this] {
        text().setBlockVisible("fka", false);
        if (auto* button = childAs<Button>("button_5"))
            button->wire("creditTapHandler", [this] { creditTapHandler(); });
    });
    // Both lines stand at the clip's top left, one in place of the other.
    text().setUp({
        {"textField_5", WholeLife {}, {0, 0}},
        {"fka", WholeLife {}, {0, 0}},
    });
}

void CreditClip::creditTapHandler()
{
    text().setBlockVisible("fka", true);
    text().setBlockVisible("textField_5", false);
}

}  // namespace amud
