// SPDX-License-Identifier: MIT
// The five topic buttons stand one under another in the middle of the page;
// each carries the caption class of the topic its label opens, so that the
// labelled-button layer can put the caption on it by class.
#include "menus/topic_menu.hpp"

#include "app/button.hpp"
#include "app/label_button.hpp"
#include "text/text_library.hpp"
#include "app/page_sequence.hpp"

#include <array>
#include <memory>
#include <string>

namespace amud {

namespace {

constexpr std::array<TopicEntry, 5> entries = {{
    {"m1", "Symbol153_74", "n1"},
    {"m2", "Symbol154_75", "n2"},
    {"m3", "Symbol155_76", "n3"},
    {"m4", "Symbol156_77", "n4"},
    {"m5", "Symbol157_78", "n5"},
}};

// Local to the menu clip, which stands at stage (40, 120).
constexpr Rect menuBox {0, 0, 400, 600};
constexpr Rect maskBox {10, 30, 380, 560};
constexpr double buttonLeft = 50;
constexpr double buttonWidth = 300;
constexpr double buttonHeight = 76;
constexpr double firstButtonTop = 60;
constexpr double buttonPitch = 104;
constexpr double captionTop = 1;

}  // namespace

std::span<const TopicEntry> topicEntries()
{
    return entries;
}

TopicMenu::TopicMenu(PageSequence& pages) : Clip("", "Symbol147_66", wiringFrame, menuBox)
{
    addPlacement({1, wiringFrame, {0, 0}, [] { return std::make_shared<Clip>("mask_mc", "", wiringFrame, maskBox); }});
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string name(entries[i].button);
        const std::string captionClass(entries[i].captionClass);
        const Point at {buttonLeft, firstButtonTop + static_cast<double>(i) * buttonPitch};
        addPlacement({1, wiringFrame, at, [name, captionClass, &pages] {
                          // The caption's box stands at the button's right, where its line ends,
                          // and at the face's top: its highlight, the full height of a line at the
                          // caption's size, then covers the face from top to bottom whatever the
                          // box's own height, so it never reaches past the face.
                          const auto& caption = pages.textLibrary().block(captionClass + ".up");
                          const Point captionAt {buttonWidth - caption.width - 8, captionTop};
                          return makeLabelButton(pages.textLibrary(), name, captionClass,
                                                 Rect {0, 0, buttonWidth, buttonHeight}, captionAt);
                      }});
    }
    setFrameAction(wiringFrame, [this, &pages] {
        for (const TopicEntry& entry : entries) {
            if (auto* button = childAs<Button>(entry.button))
                button->wire("topicHandler", [&pages, &entry] { pages.showLabel(entry.label); });
        }
        hold();
    });
}

}  // namespace amud
