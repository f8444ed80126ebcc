// SPDX-License-Identifier: MIT
// A text node carries its block's content; the renderer lays it out and
// rasterises it once per revision, and draws nothing until its faces are registered.
#include "app/text_node.hpp"

#include <functional>

namespace amud {

namespace {

// Lets a text block stand in the display tree, either stored elsewhere and pointed to, or computed
// and owned by the node, with content_ pointing into computed_. A computed node's revision_ is a
// hash of its paragraphs' text and styling, taken at construction and again when setParagraphs
// changes them; the block's name and box do not enter it.
std::uint64_t fingerprint(const text::TextBlock& block)
{
    std::uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](std::uint64_t value) { hash = (hash ^ value) * 1099511628211ull; };
    for (const text::TextParagraph& paragraph : block.paragraphs) {
        // The two alignments fill separate bytes: values 1 and 2 give 258, and 2 and 1 give 513.
        mix(std::uint64_t(paragraph.align) << 8 | std::uint64_t(paragraph.lastLineAlign));
        for (const text::TextRun& run : paragraph.runs) {
            mix(std::hash<std::string> {}(run.text));
            mix(std::hash<std::string> {}(run.family));
            mix(std::hash<double> {}(run.size));
            mix(run.color);
            mix(std::hash<double> {}(run.lineHeightPercent));
            mix(std::hash<double> {}(run.trackingPercent));
            mix(std::hash<double> {}(run.opacity));
        }
    }
    // Setting the lowest bit keeps the result off 0, which marks a stored block.
    return hash | 1;
}

}  // namespace

bool isAddressedBlockName(std::string_view blockName)
{
    return blockName == "fka" || blockName == "textField_5";
}

TextNode::TextNode(const text::TextBlock& content, const text::TextLibrary& library, int stateLayer)
    : DisplayObject(isAddressedBlockName(content.name) ? content.name : std::string(), "",
                    Rect {0, 0, content.width, content.height}),
      content_(&content),
      library_(library),
      stateLayer_(stateLayer)
{
}

// The base reads the name and size before computed is moved from, and computed_ is declared ahead
// of content_ and revision_, which both read it.
TextNode::TextNode(ComputedText, text::TextBlock computed, const text::TextLibrary& library)
    : DisplayObject(computed.name, "", Rect {0, 0, computed.width, computed.height}),
      computed_(std::move(computed)),
      content_(&*computed_),
      library_(library),
      stateLayer_(0),
      revision_(fingerprint(*computed_))
{
}

void TextNode::setParagraphs(std::vector<text::TextParagraph> paragraphs)
{
    // Stored blocks and equal paragraphs return here, without a change notice.
    if (!computed_ || computed_->paragraphs == paragraphs)
        return;
    computed_->paragraphs = std::move(paragraphs);
    revision_ = fingerprint(*computed_);
    markChanged();
}

std::string plainText(const text::TextBlock& block)
{
    std::string text;
    for (std::size_t i = 0; i < block.paragraphs.size(); ++i) {
        // An empty paragraph still gets its separator.
        if (i > 0)
            text += " | ";
        for (const text::TextRun& run : block.paragraphs[i].runs)
            text += run.text;
    }
    return text;
}

}  // namespace amud
