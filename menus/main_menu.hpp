// SPDX-License-Identifier: MIT
// The main menu, Symbol15_14: the hub of the app, on the page labelled "main".
// Its eight buttons stand on it from frame 1 but have no handler until the
// entrance reaches frame 17, so a tap during the entrance hits a button that
// does nothing. Each handler silences all first or not, then makes one move
// or quits.
//
// | frame | what happens                                       |
// |-------|----------------------------------------------------|
// | 1     | the eight buttons placed, unwired; entrance plays  |
// | 2–16  | entrance (artwork only)                            |
// | 17    | hold; wire the eight buttons in their table order  |
//
// A show of "main" while the menu is shown changes nothing, so it stays on
// frame 17 with its handlers; entering "main" from elsewhere makes it afresh.
#pragma once

#include "app/clip.hpp"

#include <span>
#include <string_view>

namespace amud {

class PageSequence;

enum class SilenceFirst { Yes, No };

// One entry of the menu: its button, whether it silences all before acting,
// and the label it shows (empty: the entry quits the app).
struct MainMenuEntry {
    std::string_view button;
    SilenceFirst silence;
    std::string_view label;
};

// The eight entries in wiring order, which is also their reading order on screen.
std::span<const MainMenuEntry> mainMenuEntries();

// Ends the app at once through the lifecycle; nothing is silenced or shown.
void exitHandler(PageSequence& pages);

class MainMenu final : public Clip {
public:
    static constexpr int wiringFrame = 17;

    explicit MainMenu(PageSequence& pages);

private:
    void wireEntries();

    PageSequence& pages_;
};

}  // namespace amud
