// SPDX-License-Identifier: MIT
// Drawing order on a page is placement order, so the pieces that must stay on
// top (the home clips) are placed last.
#include "pages/page_content.hpp"

#include "app/button.hpp"
#include "app/page_sequence.hpp"
#include "audio/recitation.hpp"
#include "audio/track_rows.hpp"
#include "guide/guide_pages.hpp"
#include "guide/road_companion.hpp"
#include "guide/route_map.hpp"
#include "intro/about_page.hpp"
#include "intro/intro_pieces.hpp"
#include "menus/menu_pieces.hpp"

#include <memory>

namespace amud {

void buildPageContent(PageSequence& pages)
{
    placeIntro(pages);
    // The intro's skip button stands on both intro pages; page 1 wires it.
    pages.placeOnPages(1, 2, {330, 720}, [] {
        return std::make_shared<Button>("button_112", "", Rect {0, 0, 130, 56});
    });
    placeTrackRows(pages);
    placeRecitation(pages);
    placeGuidePages(pages);
    placeRouteMap(pages);
    placeAboutPage(pages);
    placeMenus(pages);
    // The map's companion overlay stands above everything on its page, the home clip too.
    placeRoadCompanion(pages);
}

}  // namespace amud
