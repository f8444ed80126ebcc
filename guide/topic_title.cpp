// SPDX-License-Identifier: MIT
// A title clip is only its box for now; the text layer adds the title's block.
#include "guide/topic_title.hpp"

#include <string>

namespace amud {

TopicTitle::TopicTitle(const GuideTopic& topic)
    : Clip("", std::string(topic.titleClass), 1, Rect {0, 0, topic.titleWidth, topic.titleHeight})
{
}

}  // namespace amud
