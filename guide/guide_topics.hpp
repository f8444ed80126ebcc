// SPDX-License-Identifier: MIT
// The five guide topics and their tip cards, as data: each topic's label, the
// topic button the topic menu offers it by, its title clip and its cards in
// reading order. Only class names and boxes live here; the words of titles and
// tips come from the text layer's content files, keyed by the same classes.
//
// Where a topic stands in the guide's section (pages 22 to 71): its first card
// on its label's page, one card per page in table order, then its picture page
// if it has one. The title clip stands on all of these pages as one piece.
//
// | label | cards | card pages | picture page      |
// |-------|-------|------------|-------------------|
// | n1    | 12    | 22–33      | 34 `routePicture` |
// | n2    | 8     | 35–42      | 43 `needsPicture` |
// | n3    | 7     | 44–50      | 51 `healthPicture`|
// | n4    | 19    | 52–70      | none              |
// | n5    | 1     | 71         | none              |
#pragma once

#include <span>
#include <string_view>

namespace amud {

struct TipCard {
    std::string_view className;
    double width = 0;
    double height = 0;
};

struct GuideTopic {
    std::string_view label;
    std::string_view topicButtonClass;
    std::string_view titleClass;
    double titleWidth = 0;
    double titleHeight = 0;
    std::span<const TipCard> cards;
    // What the page after the cards shows (an anonymous drawing, named here
    // only for the reader), or empty for a topic without a picture page.
    std::string_view picture;
};

// The topics in label order, which is also their order in the section.
std::span<const GuideTopic> guideTopics();

// The pages a topic stands on, from the page sequence's labels.
struct TopicPages {
    int first = 0;     // the label's page, with the first card
    int lastCard = 0;  // the page of the last card
    int last = 0;      // the topic's last page: its picture page, or lastCard
};

TopicPages topicPages(const GuideTopic& topic);

}  // namespace amud
