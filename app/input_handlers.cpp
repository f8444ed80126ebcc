// SPDX-License-Identifier: MIT
// The three handlers that page 1 subscribes; each is one or two moves at most.
#include "app/input_handlers.hpp"

#include "app/page_sequence.hpp"

namespace amud {

void swipeHandler(PageSequence& pages, int direction)
{
    if (direction == 1)
        pages.stepBack();
    else if (direction == -1)
        pages.stepForward();
}

void skipHandler(PageSequence& pages)
{
    pages.showLabel("main");
}

void CheckKeypress(PageSequence& pages, TraceSink& trace, KeyEvent& event)
{
    switch (event.key) {
    case Key::Back:
        event.preventDefault();
        pages.showLabel("main");
        break;
    case Key::Menu: trace.trace("Menu key is pressed."); break;
    case Key::Search: trace.trace("Search key is pressed."); break;
    case Key::Other: break;
    }
}

}  // namespace amud
