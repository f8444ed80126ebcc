// SPDX-License-Identifier: MIT
// The route map page: the map drawing `fknaghsheh` beneath everything, then
// the category chooser with its selectors, then the up/down slider. Each
// entry of the page makes all three afresh, so the map always opens with no
// category chosen and the slider at rest on its frame 1. Nothing here touches
// sound or the page sequence.
#include "guide/route_map.hpp"

#include "app/page_sequence.hpp"
#include "guide/category_chooser.hpp"
#include "guide/map_layout.hpp"
#include "guide/map_slider.hpp"

#include <memory>

namespace amud {

void placeRouteMap(PageSequence& pages)
{
    const int page = PageSequence::pageOfLabel(routeMapLabel);
    pages.placeOnPages(page, page, {map_layout::mapDrawing.x, map_layout::mapDrawing.y}, [] {
        const Rect box {0, 0, map_layout::mapDrawing.width, map_layout::mapDrawing.height};
        return std::make_shared<Clip>("fknaghsheh", "", 1, box);
    });
    pages.placeOnPages(page, page, {0, 0}, [&pages] { return std::make_shared<CategoryChooser>(pages.textLibrary()); });
    pages.placeOnPages(page, page, map_layout::sliderAt, [] { return std::make_shared<MapSlider>(); });
}

}  // namespace amud
