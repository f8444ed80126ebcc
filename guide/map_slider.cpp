// SPDX-License-Identifier: MIT
// The slider's buttons stand on all thirteen frames, so the wiring done on
// frame 1 holds through every movement.
#include "guide/map_slider.hpp"

#include "app/button.hpp"
#include "guide/map_layout.hpp"

#include <memory>

namespace amud {

namespace {

namespace layout = map_layout;

// Builds a clip whose two buttons stay placed on every frame, wires them on frame 1 and holds at
// frames 1, 7 and 13, so a tap plays from a label to the next held frame.
constexpr double buttonSize = layout::sliderButtonSize;
// Two buttons of 56 and a gap of 12 make 124, which takes the slider from y 96 to 220.
constexpr Rect sliderBox {0, 0, buttonSize, 2 * buttonSize + layout::sliderButtonGap};

Placement buttonOnEveryFrame(const char* name, double top)
{
    return {1, MapSlider::frameCount, {0, top}, [name] {
                return std::make_shared<Button>(name, "", Rect {0, 0, buttonSize, buttonSize});
            }};
}

}  // namespace

MapSlider::MapSlider() : Clip("", "Symbol5copy3b_247", frameCount, sliderBox)
{
    addPlacement(buttonOnEveryFrame("button_3", 0));
    addPlacement(buttonOnEveryFrame("button_2", buttonSize + layout::sliderButtonGap));
    addLabel("paeen", downFrame);
    addLabel("bala", upFrame);
    setFrameAction(1, [this] { wireButtons(); });
    // Without this hold the down movement would run straight on into the up movement, which starts
    // on the next frame.
    setFrameAction(downRest, [this] { hold(); });
    setFrameAction(upRest, [this] { hold(); });
}

void MapSlider::wireButtons()
{
    if (auto* up = childAs<Button>("button_3"))
        up->wire("slideUp", [this] { playFromOwnLabel("bala"); });
    if (auto* down = childAs<Button>("button_2"))
        down->wire("slideDown", [this] { playFromOwnLabel("paeen"); });
    hold();
}

}  // namespace amud
