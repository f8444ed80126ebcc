// SPDX-License-Identifier: MIT
// A guide topic's title clip (`Symbol198copy_94`, `Symbol200_124`, …): one
// frame, no action, no input. It stands on every page of its topic as one
// piece, so it keeps its instance while the reader swipes inside the topic
// and is made afresh on crossing into another topic. Its words are a text
// block that the text layer puts inside the box.
#pragma once

#include "app/clip.hpp"
#include "guide/guide_topics.hpp"

namespace amud {

class TopicTitle final : public Clip {
public:
    explicit TopicTitle(const GuideTopic& topic);
};

}  // namespace amud
