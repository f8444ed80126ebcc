// SPDX-License-Identifier: MIT
// A bar stands in the strip at the left edge that the audio pages keep free:
// three tall tabs stacked from the top of the track rows, their captions
// running vertically.
#include "menus/part_tabs.hpp"

#include "app/button.hpp"
#include "app/label_button.hpp"
#include "app/page_sequence.hpp"

#include <memory>
#include <string>

namespace amud {

namespace {

constexpr PartTabBarLayout lectures {"Symbol10_39",
                                     {{{"bs1", "Symbol3_40", "sa1"}, {"bs2", "", "sa2"}, {"bs4", "Symbol6_42", "sa4"}}}};
constexpr PartTabBarLayout eulogies {
    "Symbol11_63", {{{"bs11", "Symbol3_40", "sa11"}, {"bs22", "", "sa22"}, {"bs44", "Symbol6_42", "sa33"}}}};

constexpr double tabWidth = 62.6;
constexpr double tabHeight = 150;

}  // namespace

const PartTabBarLayout& lectureTabBar()
{
    return lectures;
}

const PartTabBarLayout& eulogyTabBar()
{
    return eulogies;
}

PartTabBar::PartTabBar(PageSequence& pages, const PartTabBarLayout& layout)
    : Clip("", std::string(layout.className), 1, {0, 0, tabWidth, tabHeight * 3})
{
    for (std::size_t i = 0; i < layout.tabs.size(); ++i) {
        const std::string name(layout.tabs[i].button);
        const std::string captionClass(layout.tabs[i].captionClass);
        addPlacement({1, 1, {0, static_cast<double>(i) * tabHeight}, [name, captionClass, &pages] {
                          // The second tab's caption is part of its drawing.
                          if (captionClass.empty())
                              return std::static_pointer_cast<Button>(
                                  std::make_shared<Button>(name, "", Rect {0, 0, tabWidth, tabHeight}));
                          return std::static_pointer_cast<Button>(
                              makeLabelButton(pages.textLibrary(), name, captionClass, Rect {0, 0, tabWidth, tabHeight}));
                      }});
    }
    setFrameAction(1, [this, &pages, &layout] {
        hold();
        for (const PartTab& tab : layout.tabs) {
            if (auto* button = childAs<Button>(tab.button))
                button->wire("tabHandler", [&pages, &tab] { pages.showLabel(tab.label); });
        }
    });
}

}  // namespace amud
