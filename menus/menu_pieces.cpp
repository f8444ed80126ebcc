// SPDX-License-Identifier: MIT
// Where the menus stand. The home clips are placed last so that they draw over
// everything else on their pages. Symbol176_49 is placed once per section, one
// placement per span, so moving within a section keeps its instance (held and
// wired) while entering a section starts its entrance over.
#include "menus/menu_pieces.hpp"

#include "app/page_sequence.hpp"
#include "menus/home_clips.hpp"
#include "menus/main_menu.hpp"
#include "menus/part_tabs.hpp"
#include "menus/topic_menu.hpp"

#include <array>
#include <memory>

namespace amud {

namespace {

struct PageSpan {
    int first;
    int last;
};

// The sections that carry the home button: every section but the intro and the main menu's own.
constexpr std::array<PageSpan, 8> homeSections = {{
    {5, 11}, {13, 18}, {20, 20}, {22, 71}, {73, 79}, {81, 81}, {83, 83}, {85, 85},
}};

constexpr Point mainMenuAt {20, 310};
constexpr Point topicMenuAt {40, 120};
constexpr Point tabBarAt {4, 150};
constexpr Point homeAt {12, 12};
constexpr Point topicHomeAt {76, 12};

}  // namespace

void placeMenus(PageSequence& pages)
{
    const int mainPage = PageSequence::pageOfLabel("main");
    const int topicMenuPage = PageSequence::pageOfLabel("fehn");
    pages.placeOnPages(mainPage, mainPage, mainMenuAt, [&pages] { return std::make_shared<MainMenu>(pages); });
    pages.placeOnPages(topicMenuPage, topicMenuPage, topicMenuAt, [&pages] { return std::make_shared<TopicMenu>(pages); });
    pages.placeOnPages(5, 11, tabBarAt, [&pages] { return std::make_shared<PartTabBar>(pages, lectureTabBar()); });
    pages.placeOnPages(13, 18, tabBarAt, [&pages] { return std::make_shared<PartTabBar>(pages, eulogyTabBar()); });
    for (const PageSpan& span : homeSections)
        pages.placeOnPages(span.first, span.last, homeAt, [&pages] { return std::make_shared<HomeClip>(pages); });
    pages.placeOnPages(22, 71, topicHomeAt, [&pages] { return std::make_shared<TopicHomeClip>(pages); });
}

}  // namespace amud
