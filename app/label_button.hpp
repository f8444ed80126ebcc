// SPDX-License-Identifier: MIT
// A labelled button: a button whose up, over and down states each carry a caption
// text block, drawn above the state's own drawing. Only the state chooses which
// caption shows; the hit area stays the button's own, so a caption never adds to the
// area that takes taps. The captions come from the content by the button's class
// name, in one of two patterns:
//
// | pattern | blocks in content            | up        | over      | down        |
// |---------|------------------------------|-----------|-----------|-------------|
// | topic   | CLASS.up, CLASS.down         | CLASS.up  | CLASS.up  | CLASS.down  |
// | single  | CLASS.caption                | caption   | caption   | caption     |
//
// (the hit state never has a caption). A block shared by two states stays the same
// instance while the button moves between them.
#pragma once

#include "app/button.hpp"
#include "app/text_holder.hpp"
#include "app/text_node.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace amud {

enum class CaptionPattern { Topic, Single };

class LabelButton final : public Button {
public:
    // Registers the class's caption blocks (up, then over, then down) with its holder
    // steps, at captionPosition in the button's own coordinates.
    LabelButton(text::TextLibrary& library, std::string instanceName, std::string className, Rect hitArea,
                Point captionPosition);

    CaptionPattern pattern() const { return pattern_; }
    // The caption standing for the current state.
    const TextNode* shownCaption() const;
    TextHolder& text() { return text_; }

    // The caption block names of a class, and which pattern its content has.
    static std::string captionBlockName(std::string_view className, std::string_view part);
    static CaptionPattern patternOf(const text::TextLibrary& library, std::string_view className);
    // The stateLayer a class passes with its states (-1 or 1).
    static int stateLayerOf(std::string_view className);

protected:
    void onStateChanged() override;

private:
    TextHolder text_;
    CaptionPattern pattern_;
};

// A labelled button of the given class: the one call a menu needs, e.g.
// makeLabelButton(pages.textLibrary(), "m1", "Symbol153_74", {0, 0, 300, 76}, {46, 2}).
std::shared_ptr<LabelButton> makeLabelButton(text::TextLibrary& library, std::string instanceName,
                                             std::string className, Rect hitArea, Point captionPosition = {});

}  // namespace amud
