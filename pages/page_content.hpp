// SPDX-License-Identifier: MIT
// Puts every page's content in place: the page sequence's own controls and the
// clips of the screen pieces. Called once, before page 1 is entered.
#pragma once

namespace amud {

class PageSequence;

void buildPageContent(PageSequence& pages);

}  // namespace amud
