// SPDX-License-Identifier: MIT
// Puts the about page's four pieces on its page.
#pragma once

namespace amud {

class PageSequence;

void placeAboutPage(PageSequence& pages);

}  // namespace amud
