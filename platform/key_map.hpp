// SPDX-License-Identifier: MIT
// Which SDL keys are the device keys: AC Back and Escape are Back, Menu (and
// the X11 Menu key, which SDL reports as Application) is Menu, AC Search is
// Search; every other key is Other.
#pragma once

#include "app/input.hpp"

#include <SDL_keycode.h>

namespace amud {

inline Key deviceKey(SDL_Keycode key)
{
    switch (key) {
    case SDLK_AC_BACK:
    case SDLK_ESCAPE: return Key::Back;
    case SDLK_MENU:
    case SDLK_APPLICATION: return Key::Menu;
    case SDLK_AC_SEARCH: return Key::Search;
    default: return Key::Other;
    }
}

}  // namespace amud
