// SPDX-License-Identifier: MIT
// The card tables, in each topic's reading order. A card is 706.2 tall unless
// its tip is short enough to need less.
#include "guide/guide_topics.hpp"

#include "app/page_sequence.hpp"

#include <array>
#include <cassert>

namespace amud {

namespace {

// Holds each guide topic's tip cards as constant arrays and works out which pages a topic
// occupies. A topic's entry views its cards through a span, and topicPages turns its label, card
// count and picture name into the page range that placeGuidePages fills, one card to a page. Those
// placements keep references to the topics and cards, so the arrays need static storage. From the
// card top at 92, a card of this height ends at 798.2 on the 800-high stage.
constexpr double cardHeight = 706.2;

constexpr std::array routeInformation {
    TipCard {"Symbol158_92", 364.15, 530.45},  TipCard {"Symbol160_100", 368.1, 538.85},
    TipCard {"Symbol145_102", 349, cardHeight}, TipCard {"Symbol143_104", 328.05, cardHeight},
    TipCard {"Symbol141_106", 346.05, cardHeight}, TipCard {"Symbol139_108", 344.05, cardHeight},
    TipCard {"Symbol137_110", 366.05, cardHeight}, TipCard {"Symbol135_112", 359.05, cardHeight},
    TipCard {"Symbol133_114", 362.05, cardHeight}, TipCard {"Symbol131_116", 360.05, cardHeight},
    TipCard {"Symbol129_118", 344.05, cardHeight}, TipCard {"Symbol127_120", 367.05, cardHeight},
};

constexpr std::array travelNeeds {
    TipCard {"Symbol119_122", 343, cardHeight},    TipCard {"Symbol117_126", 385, cardHeight},
    TipCard {"Symbol115_128", 371.05, cardHeight}, TipCard {"Symbol113_130", 359.05, cardHeight},
    TipCard {"Symbol109_132", 371.05, cardHeight}, TipCard {"Symbol107_134", 361.05, cardHeight},
    TipCard {"Symbol41_136", 368.05, cardHeight},  TipCard {"Symbol53_138", 375.1, cardHeight},
};

// A card's position in its array decides its page: with the label on page 44, the third card,
// Symbol27_146, lands on 46. Inserting a card pushes the later ones back, so the next topic's
// label has to move too.
constexpr std::array routeHealth {
    TipCard {"Symbol23_140", 345.05, cardHeight}, TipCard {"Symbol25_144", 360.05, cardHeight},
    TipCard {"Symbol27_146", 371.05, cardHeight}, TipCard {"Symbol29_148", 369.05, cardHeight},
    TipCard {"Symbol31_150", 366.05, cardHeight}, TipCard {"Symbol33_152", 361.45, cardHeight},
    TipCard {"Symbol37_156", 369.35, cardHeight},
};

constexpr std::array experiences {
    TipCard {"Symbol43_158", 362.55, cardHeight},  TipCard {"Symbol45_162", 352.45, cardHeight},
    TipCard {"Symbol47_164", 358.55, cardHeight},  TipCard {"Symbol49_166", 352.5, cardHeight},
    TipCard {"Symbol51_168", 364.4, cardHeight},   TipCard {"Symbol59_170", 367.95, cardHeight},
    TipCard {"Symbol65_172", 366, cardHeight},     TipCard {"Symbol67_174", 362.15, cardHeight},
    TipCard {"Symbol69_176", 356.35, cardHeight},  TipCard {"Symbol75_178", 354.4, cardHeight},
    TipCard {"Symbol83_180", 362.5, cardHeight},   TipCard {"Symbol85_182", 362.15, cardHeight},
    TipCard {"Symbol87_184", 385, cardHeight},     TipCard {"Symbol89_186", 360.2, cardHeight},
    TipCard {"Symbol93_190", 360.2, cardHeight},   TipCard {"Symbol95_192", 362.15, cardHeight},
    TipCard {"Symbol123_194", 367.95, cardHeight}, TipCard {"Symbol121_196", 366, cardHeight},
    TipCard {"Symbol111_198", 371.85, cardHeight},
};

constexpr std::array phoneNumbers {
    TipCard {"Symbol99_200", 385, cardHeight},
};

// The title width sets where a title starts: 480 − 12 − 246.1 = 221.9 for n1, but 309.05 for the
// narrower n4.
const std::array topics {
    GuideTopic {"n1", "Symbol153_74", "Symbol198copy_94", 246.1, 55.05, routeInformation, "routePicture"},
    GuideTopic {"n2", "Symbol154_75", "Symbol200_124", 246.1, 72, travelNeeds, "needsPicture"},
    GuideTopic {"n3", "Symbol155_76", "Symbol202_142", 246.1, 55.05, routeHealth, "healthPicture"},
    GuideTopic {"n4", "Symbol156_77", "Symbol204_160", 158.95, 59, experiences, ""},
    GuideTopic {"n5", "Symbol157_78", "Symbol206_202", 246.1, 64.55, phoneNumbers, ""},
};

}  // namespace

std::span<const GuideTopic> guideTopics()
{
    return topics;
}

TopicPages topicPages(const GuideTopic& topic)
{
    TopicPages pages;
    pages.first = PageSequence::pageOfLabel(topic.label);
    // Page 0 is taken to mean an unknown label, and a topic without cards would put lastCard
    // before first.
    assert(pages.first != 0 && !topic.cards.empty());
    pages.lastCard = pages.first + static_cast<int>(topic.cards.size()) - 1;
    // placeGuidePages tests the same emptiness, so the page added here is the one it gives the
    // picture: for n1, 33 + 1 = 34.
    pages.last = pages.lastCard + (topic.picture.empty() ? 0 : 1);
    return pages;
}

}  // namespace amud
