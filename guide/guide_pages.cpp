// SPDX-License-Identifier: MIT
#include "guide/guide_pages.hpp"

namespace amud {

void placeGuidePages(PageSequence&)
{
}

}  // namespace amud
