// SPDX-License-Identifier: MIT
// The menu's buttons stand in a grid of two columns and four rows in the lower
// part of the page, read right to left, row by row, as a Persian reader does;
// the upper part is left to the title reveal.
#include "menus/main_menu.hpp"

#include "app/button.hpp"
#include "app/page_sequence.hpp"

#include <array>
#include <memory>
#include <string>

namespace amud {

namespace {

constexpr std::array<MainMenuEntry, 8> entries = {{
    {"button_105", SilenceFirst::Yes, "sa11"},
    {"button_106", SilenceFirst::Yes, "sa1"},
    {"button_107", SilenceFirst::Yes, "fehn"},
    {"button_108", SilenceFirst::Yes, "nagh"},
    {"btnexit", SilenceFirst::No, ""},
    {"button_110", SilenceFirst::Yes, "rah"},
    {"button_111", SilenceFirst::Yes, "dar"},
    {"button_113", SilenceFirst::No, "zi"},
}};

// Grid geometry, local to the menu clip, which stands at stage (20, 310).
constexpr double buttonWidth = 200;
constexpr double buttonHeight = 84;
constexpr double rightColumn = 230;
constexpr double leftColumn = 10;
constexpr double firstRow = 20;
constexpr double rowPitch = 110;

Point gridPosition(std::size_t index)
{
    const double x = index % 2 == 0 ? rightColumn : leftColumn;
    return {x, firstRow + static_cast<double>(index / 2) * rowPitch};
}

}  // namespace

std::span<const MainMenuEntry> mainMenuEntries()
{
    return entries;
}

void exitHandler(PageSequence& pages)
{
    pages.services().lifecycle.quit();
}

MainMenu::MainMenu(PageSequence& pages) : Clip("", "Symbol15_14", wiringFrame, {0, 0, 440, 470}), pages_(pages)
{
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string name(entries[i].button);
        addPlacement({1, wiringFrame, gridPosition(i), [name] {
                          return std::make_shared<Button>(name, "", Rect {0, 0, buttonWidth, buttonHeight});
                      }});
    }
    setFrameAction(wiringFrame, [this] {
        hold();
        wireEntries();
    });
}

void MainMenu::wireEntries()
{
    for (const MainMenuEntry& entry : entries) {
        auto* button = childAs<Button>(entry.button);
        if (!button)
            continue;
        if (entry.label.empty()) {
            button->wire("exitHandler", [this] { exitHandler(pages_); });
            continue;
        }
        button->wire("menuHandler", [this, &entry] {
            if (entry.silence == SilenceFirst::Yes)
                pages_.sound().silenceAll();
            pages_.showLabel(entry.label);
        });
    }
}

}  // namespace amud
