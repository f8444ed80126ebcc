// SPDX-License-Identifier: MIT
// Puts the main menu, the home clips, the guide's topic menu and the part tab bars on their pages.
#pragma once

namespace amud {

class PageSequence;

void placeMenus(PageSequence& pages);

}  // namespace amud
