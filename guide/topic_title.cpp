// SPDX-License-Identifier: MIT
// The title's block stands at the clip's top left and has the clip's box.
#include "guide/topic_title.hpp"

namespace amud {

std::string TopicTitle::blockName(std::string_view titleClass)
{
    return std::string(titleClass) + ".title";
}

TopicTitle::TopicTitle(const GuideTopic& topic, text::TextLibrary& library)
    : TextClip("", std::string(topic.titleClass), 1, Rect {0, 0, topic.titleWidth, topic.titleHeight}, library,
               FaceUse::Main)
{
    const std::string name = blockName(topic.titleClass);
    text().setUp({{name, WholeLife {}, {0, 0}}});
}

}  // namespace amud
