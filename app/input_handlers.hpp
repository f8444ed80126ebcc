// SPDX-License-Identifier: MIT
// The handlers for input outside the on-screen buttons, which page 1's start-up
// subscribes once for the whole run. They keep no state between events.
#pragma once

#include "app/input.hpp"

namespace amud {

class PageSequence;
class TraceSink;

// +1 (towards the right) steps back, -1 (towards the left) steps forward;
// anything else does nothing. Silences nothing.
void swipeHandler(PageSequence& pages, int direction);

// The intro's skip button: shows "main" without silencing.
void skipHandler(PageSequence& pages);

// Back suppresses the key's default handling and shows "main" (it never
// closes the app); Menu and Search leave a trace line; other keys do nothing.
void CheckKeypress(PageSequence& pages, TraceSink& trace, KeyEvent& event);

}  // namespace amud
