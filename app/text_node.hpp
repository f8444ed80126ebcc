// SPDX-License-Identifier: MIT
// A text block standing in the display tree: its box (width × height from the
// origin), the block's stored content, and the layer it draws through. The renderer
// draws it once the faces its runs use are registered; before that it shows nothing.
// The one thing to know: a block is anonymous (no instance or class name, so it is
// never addressed and never listed by amud-sim) unless code addresses it by name,
// which only the about page does, for `fka` and `textField_5`.
#pragma once

#include "app/display_object.hpp"
#include "text/text_block.hpp"
#include "text/text_library.hpp"

#include <string_view>

namespace amud {

// The blocks that code addresses by name; they carry it as their instance name.
bool isAddressedBlockName(std::string_view blockName);

class TextNode final : public DisplayObject {
public:
    TextNode(const text::TextBlock& content, const text::TextLibrary& library, int stateLayer = 0);

    NodeKind kind() const override { return NodeKind::Text; }

    const text::TextBlock& content() const { return content_; }
    const std::string& blockName() const { return content_.name; }
    // Passed with a button state's placement (-1 or 1); captions are drawn above the
    // state's own drawing whatever it is.
    int stateLayer() const { return stateLayer_; }
    // The faces of every run are registered, so the block can be drawn.
    bool hasFaces() const { return library_.canDraw(content_); }

private:
    const text::TextBlock& content_;
    const text::TextLibrary& library_;
    int stateLayer_;
};

}  // namespace amud
