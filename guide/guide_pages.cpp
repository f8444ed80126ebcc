// SPDX-License-Identifier: MIT
// Lays out the guide's section: for each topic its title clip in the top
// right (clear of the home clips at x < 150), and on each page below it one
// tip card, centred, or the topic's picture clip on its picture page. The
// title is ONE placement over all the topic's pages, so swiping inside a topic
// keeps its instance; the cards and pictures are one placement per page.
#include "guide/guide_pages.hpp"

#include "app/page_sequence.hpp"
#include "guide/guide_topics.hpp"
#include "guide/tip_card.hpp"
#include "guide/topic_title.hpp"

#include <memory>
#include <string>

namespace amud {

namespace {

constexpr double margin = 12;
constexpr double titleTop = 12;
// A picture page's drawing is its ground (ground-route-picture.svg and its two
// siblings), so the picture's clip only marks the page: it has no box to draw.
constexpr Rect pictureBox {};

}  // namespace

void placeGuidePages(PageSequence& pages)
{
    for (const GuideTopic& topic : guideTopics()) {
        const TopicPages span = topicPages(topic);
        const Point titleAt {stageWidth - margin - topic.titleWidth, titleTop};
        pages.placeOnPages(span.first, span.last, titleAt, [&topic, &pages] {
            return std::make_shared<TopicTitle>(topic, pages.textLibrary());
        });

        int page = span.first;
        for (const TipCard& card : topic.cards) {
            const Point cardAt {(stageWidth - card.width) / 2, tipCardTop};
            pages.placeOnPages(page, page, cardAt, [&card, &pages] {
                return std::make_shared<TipCardClip>(card, pages.textLibrary());
            });
            ++page;
        }
        // The picture is artwork alone: an anonymous clip, so it is never listed.
        if (!topic.picture.empty()) {
            pages.placeOnPages(page, page, {margin, tipCardTop}, [] {
                return std::make_shared<Clip>("", "", 1, pictureBox);
            });
        }
    }
}

}  // namespace amud
