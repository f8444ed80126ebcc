// SPDX-License-Identifier: MIT
#include "app/page_content.hpp"

#include "app/button.hpp"
#include "app/page_sequence.hpp"
#include "audio/track_rows.hpp"

#include <memory>

namespace amud {

void buildPageContent(PageSequence& pages)
{
    // The intro's skip button stands on both intro pages; page 1 wires it.
    pages.placeOnPages(1, 2, {330, 720}, [] {
        return std::make_shared<Button>("button_112", "", Rect {0, 0, 130, 56});
    });
    placeTrackRows(pages);
}

}  // namespace amud
