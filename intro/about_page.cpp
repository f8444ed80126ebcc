// SPDX-License-Identifier: MIT
// The about page's four pieces, top to bottom: the heading at the right, the
// description card, and the credit clip with its name button. Only the credit
// clip reacts to a tap; the rest is lettering. The heading and the card are
// one-frame clips whose one block each fills the clip's box.
#include "intro/about_page.hpp"

#include "app/page_sequence.hpp"
#include "app/text_holder.hpp"
#include "intro/credit_clip.hpp"

#include <memory>

namespace amud {

namespace {

constexpr Rect headingBox {0, 0, 149.05, 41.05};
constexpr Rect cardBox {0, 0, 294.05, 342.1};
constexpr double rightMargin = 24;

std::shared_ptr<TextClip> makeLetteringClip(text::TextLibrary& library, const char* className, Rect box,
                                            const char* blockName)
{
    auto clip = std::make_shared<TextClip>("", className, 1, box, library, FaceUse::Main);
    clip->text().setUp({{blockName, WholeLife {}, {0, 0}}});
    return clip;
}

}  // namespace

void placeAboutPage(PageSequence& pages)
{
    const int aboutPage = PageSequence::pageOfLabel("dar");
    pages.placeOnPages(aboutPage, aboutPage, {stageWidth - rightMargin - headingBox.width, 84},
                       [&pages] {
                           return makeLetteringClip(pages.textLibrary(), "Symbol1copyjll_226", headingBox,
                                                    "Symbol1copyjll_226.heading");
                       });
    pages.placeOnPages(aboutPage, aboutPage, {(stageWidth - cardBox.width) / 2, 140},
                       [&pages] {
                           return makeLetteringClip(pages.textLibrary(), "Symbol196_224", cardBox,
                                                    "Symbol196_224.description");
                       });
    pages.placeOnPages(aboutPage, aboutPage, {(stageWidth - 351.9) / 2, 510}, [&pages] { return std::make_shared<CreditClip>(pages.textLibrary()); });
}

}  // namespace amud
