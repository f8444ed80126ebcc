// SPDX-License-Identifier: MIT
// A text block standing in the display tree: its box (width × height from the
// origin), the block's content, and the layer it draws through. The renderer
// draws it once the faces its runs use are registered; before that it shows nothing.
// The one thing to know: a stored block is anonymous (no instance or class name, so
// it is never addressed and never listed by amud-sim) unless code addresses it by
// name, which only the about page does, for `fka` and `textField_5`. A computed
// block (the road companion's answers) carries its name, owns its content and takes
// new content at run time; its revision is a fingerprint of that content, so the
// raster cache lays out each new text once and never shows a stale one.
#pragma once

#include "app/display_object.hpp"
#include "text/text_block.hpp"
#include "text/text_library.hpp"

#include <cstdint>
#include <optional>
#include <string_view>

namespace amud {

// The blocks that code addresses by name; they carry it as their instance name.
bool isAddressedBlockName(std::string_view blockName);

// Marks the constructor of a block whose text the app computes.
struct ComputedText {};

class TextNode final : public DisplayObject {
public:
    // A stored block, which must outlive the node.
    TextNode(const text::TextBlock& content, const text::TextLibrary& library, int stateLayer = 0);
    // A computed block, named by its content's name.
    TextNode(ComputedText, text::TextBlock computed, const text::TextLibrary& library);

    const text::TextBlock& content() const { return *content_; }
    const std::string& blockName() const { return content_->name; }
    bool isComputed() const { return computed_.has_value(); }
    // Replaces a computed block's paragraphs; the same paragraphs change nothing.
    void setParagraphs(std::vector<text::TextParagraph> paragraphs);
    // A computed block's fingerprint of its paragraphs (never 0); 0 for a stored block.
    std::uint64_t revision() const { return revision_; }
    // Passed with a button state's placement (-1 or 1); captions are drawn above the
    // state's own drawing whatever it is.
    int stateLayer() const { return stateLayer_; }
    // The faces of every run are registered, so the block can be drawn.
    bool hasFaces() const { return library_.canDraw(*content_); }

private:
    NodeKind kind() const override { return NodeKind::Text; }
    std::optional<text::TextBlock> computed_;
    const text::TextBlock* content_;
    const text::TextLibrary& library_;
    int stateLayer_;
    std::uint64_t revision_ = 0;
};

// A computed block's text as amud-sim states it: the runs of each paragraph in
// logical order, the paragraphs joined by " | ".
std::string plainText(const text::TextBlock& block);

}  // namespace amud
