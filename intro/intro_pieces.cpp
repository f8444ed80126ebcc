// SPDX-License-Identifier: MIT
// Where the intro stands: the two stages on their pages, and the title reveal
// across the top of the main menu's page (the menu's buttons start lower).
#include "intro/intro_pieces.hpp"

#include "app/page_sequence.hpp"
#include "intro/intro_stages.hpp"
#include "intro/title_reveal.hpp"

#include <memory>

namespace amud {

void placeIntro(PageSequence& pages)
{
    pages.placeOnPages(1, 1, {0, 60}, [&pages] { return makeFirstIntroStage(pages); });
    pages.placeOnPages(2, 2, {0, 60}, [&pages] { return makeSecondIntroStage(pages); });
    pages.placeOnPages(4, 4, {20, 90}, [&pages] { return std::make_shared<TitleReveal>(pages.textLibrary()); });
}

}  // namespace amud
