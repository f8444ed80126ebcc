// SPDX-License-Identifier: MIT
// A guide topic's title clip (`Symbol198copy_94`, `Symbol200_124`, …): one
// frame, no action, no input. It stands on every page of its topic as one
// piece, so it keeps its instance while the reader swipes inside the topic
// and is made afresh on crossing into another topic. Its words are the
// content's block CLASS.title, which fills the clip's box.
#pragma once

#include "app/text_holder.hpp"
#include "guide/guide_topics.hpp"

#include <string>
#include <string_view>

namespace amud {

class TopicTitle final : public TextClip {
public:
    TopicTitle(const GuideTopic& topic, text::TextLibrary& library);

    // The content's name of a title's block: "Symbol198copy_94.title".
    static std::string blockName(std::string_view titleClass);
};

}  // namespace amud
