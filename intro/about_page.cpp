// SPDX-License-Identifier: MIT
#include "intro/about_page.hpp"

namespace amud {

void placeAboutPage(PageSequence&)
{
}

}  // namespace amud
