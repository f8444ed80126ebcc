// SPDX-License-Identifier: MIT
#include "menus/menu_pieces.hpp"

namespace amud {

void placeMenus(PageSequence&)
{
}

}  // namespace amud
