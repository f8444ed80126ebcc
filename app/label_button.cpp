// SPDX-License-Identifier: MIT
// The captions follow the button's state: each state places the blocks
// registered for it, and a block shared with the state before stays in place.
#include "app/label_button.hpp"

#include <array>
#include <cassert>

namespace amud {

namespace {

// The twelve labelled button classes and the stateLayer each passes with its states.
struct LabelClass {
    std::string_view className;
    int stateLayer;
};
constexpr std::array<LabelClass, 12> labelClasses = {{
    {"Symbol153_74", -1}, {"Symbol154_75", -1}, {"Symbol155_76", -1}, {"Symbol156_77", -1},
    {"Symbol157_78", -1},                                          // topic buttons
    {"Symbol1jhgf_228", -1},                                       // the name button
    {"Symbol3_40", 1}, {"Symbol6_42", 1},                          // part tabs
    {"Symbol6b_239", 1}, {"Symbol7b_241", 1}, {"Symbol8b_243", 1}, {"Symbol9b_245", 1},   // map categories
}};

}  // namespace

std::string LabelButton::captionBlockName(std::string_view className, std::string_view part)
{
    return std::string(className) + "." + std::string(part);
}

CaptionPattern LabelButton::patternOf(const text::TextLibrary& library, std::string_view className)
{
    return library.hasBlock(captionBlockName(className, "caption")) ? CaptionPattern::Single : CaptionPattern::Topic;
}

int LabelButton::stateLayerOf(std::string_view className)
{
    for (const LabelClass& c : labelClasses) {
        if (c.className == className)
            return c.stateLayer;
    }
    assert(!"not a labelled button class");
    return -1;
}

LabelButton::LabelButton(text::TextLibrary& library, std::string instanceName, std::string className, Rect hitArea,
                         Point captionPosition)
    : Button(std::move(instanceName), std::move(className), hitArea),
      text_(library, *this, FaceUse::Main),
      pattern_(patternOf(library, this->className()))
{
    // A button binds no frame actions; the holder steps start at the fonts check.
    const int layer = stateLayerOf(this->className());
    const std::string released = captionBlockName(this->className(), pattern_ == CaptionPattern::Topic ? "up" : "caption");
    const std::string pressed = pattern_ == CaptionPattern::Topic ? captionBlockName(this->className(), "down") : released;
    text_.checkFaces();
    text_.addTextBlock(released, StatePlacement {ButtonState::Up, layer}, captionPosition);
    text_.addTextBlock(released, StatePlacement {ButtonState::Over, layer}, captionPosition);
    text_.addTextBlock(pressed, StatePlacement {ButtonState::Down, layer}, captionPosition);
    text_.finishTextBlocks();
}

const TextNode* LabelButton::shownCaption() const
{
    for (const auto& child : children()) {
        if (const TextNode* caption = child->asText())
            return caption;
    }
    return nullptr;
}

void LabelButton::onStateChanged()
{
    placeChildrenFor(frameOfButtonState(state()));
    // A state entered is this holder's constructed frame.
    text_.onFrameConstructed();
}


std::shared_ptr<LabelButton> makeLabelButton(text::TextLibrary& library, std::string instanceName,
                                             std::string className, Rect hitArea, Point captionPosition)
{
    return std::make_shared<LabelButton>(library, std::move(instanceName), std::move(className), hitArea,
                                         captionPosition);
}

}  // namespace amud
