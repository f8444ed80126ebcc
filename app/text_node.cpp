// SPDX-License-Identifier: MIT
// A text node carries its block's content; the renderer lays it out and
// rasterises it once, and draws nothing until its faces are registered.
#include "app/text_node.hpp"

namespace amud {

bool isAddressedBlockName(std::string_view blockName)
{
    return blockName == "fka" || blockName == "textField_5";
}

TextNode::TextNode(const text::TextBlock& content, const text::TextLibrary& library, int stateLayer)
    : DisplayObject(isAddressedBlockName(content.name) ? content.name : std::string(), "",
                    Rect {0, 0, content.width, content.height}),
      content_(content),
      library_(library),
      stateLayer_(stateLayer)
{
}

}  // namespace amud
