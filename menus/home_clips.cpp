// SPDX-License-Identifier: MIT
// Both home buttons are 56 × 56, the clip's whole box, so a thumb finds them
// in the corner on every page they stand on.
#include "menus/home_clips.hpp"

#include "app/button.hpp"
#include "app/page_sequence.hpp"

#include <memory>

namespace amud {

namespace {

constexpr Rect homeBox {0, 0, 56, 56};

// The lambda keeps only the name pointer and runs when the child is made, so name must outlive the
// placement, as the string literals passed below do. Spanning frames 1 to lastFrame keeps the
// button present on the frame whose action looks it up.
Placement buttonPlacement(int lastFrame, const char* name, bool visible = true)
{
    return {1, lastFrame, {0, 0}, [name, visible] {
                auto button = std::make_shared<Button>(name, "", homeBox);
                button->setVisible(visible);
                return button;
            }};
}

}  // namespace

HomeClip::HomeClip(PageSequence& pages) : Clip("", "Symbol176_49", wiringFrame, homeBox)
{
    addPlacement(buttonPlacement(wiringFrame, "button_109"));
    // The action and the tap handler hold pages by reference, so the sequence must outlive this
    // clip.
    setFrameAction(wiringFrame, [this, &pages] {
        hold();
        if (auto* button = childAs<Button>("button_109")) {
            button->wire("homeHandler", [&pages] {
                // Silencing comes before the page change, so it cannot cut off a sound started by
                // entering "main".
                pages.sound().silenceAll();
                pages.showLabel("main");
            });
        }
    });
}

TopicHomeClip::TopicHomeClip(PageSequence& pages) : Clip("", "Symbol176copy_95", wiringFrame, homeBox)
{
    addPlacement(buttonPlacement(wiringFrame, "buttonas"));
    addPlacement(buttonPlacement(wiringFrame, "button_109", false));
    setFrameAction(wiringFrame, [this, &pages] {
        hold();
        // If the lookup yields null, the clip still holds, with no handler wired.
        if (auto* button = childAs<Button>("buttonas"))
            button->wire("topicHomeHandler", [&pages] { pages.showLabel("fehn1"); });
    });
}

}  // namespace amud
