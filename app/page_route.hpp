// SPDX-License-Identifier: MIT
// Reaching a page the way the app does: by showing the label that leads to it
// and stepping forward, never by jumping there. The art inventory, the figures
// and the renderer's look-ahead put headless copies of the app on a page so.
#pragma once

#include "app/page_sequence.hpp"

#include <vector>

namespace amud {

// Every page that is ever on screen: those that do not send the user on at once.
std::vector<int> pagesEverShown();

// Enters a page by the moves the app makes (show the label that leads to it,
// then step forward); page 1 only from the start. False if it did not arrive.
bool enterPage(PageSequence& pages, int page);

}  // namespace amud
