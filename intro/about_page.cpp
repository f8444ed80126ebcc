// SPDX-License-Identifier: MIT
// The about page's four pieces, top to bottom: the heading at the right, the
// description card, and the credit clip with its name button. Only the credit
// clip reacts to a tap; the rest is lettering.
#include "intro/about_page.hpp"

#include "app/page_sequence.hpp"
#include "intro/credit_clip.hpp"

#include <memory>

namespace amud {

namespace {

constexpr Rect headingBox {0, 0, 149.05, 41.05};
constexpr Rect cardBox {0, 0, 294.05, 342.1};
constexpr double rightMargin = 24;

}  // namespace

void placeAboutPage(PageSequence& pages)
{
    const int aboutPage = PageSequence::pageOfLabel("dar");
    pages.placeOnPages(aboutPage, aboutPage, {stageWidth - rightMargin - headingBox.width, 84},
                       [] { return std::make_shared<Clip>("", "Symbol1copyjll_226", 1, headingBox); });
    pages.placeOnPages(aboutPage, aboutPage, {(stageWidth - cardBox.width) / 2, 140},
                       [] { return std::make_shared<Clip>("", "Symbol196_224", 1, cardBox); });
    pages.placeOnPages(aboutPage, aboutPage, {(stageWidth - 351.9) / 2, 510}, [&pages] { return std::make_shared<CreditClip>(pages.textLibrary()); });
}

}  // namespace amud
