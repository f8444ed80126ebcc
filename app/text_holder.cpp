// SPDX-License-Identifier: MIT
// A holder's blocks are recorded first and placed on the holder's frames only
// when it finishes, so registration never waits for the faces.
#include "app/text_holder.hpp"

#include "app/text_node.hpp"

#include <algorithm>
#include <cassert>
#include <limits>

namespace amud {

// Records text blocks for a display object and turns them into placements on its frames. setUp
// shows the order needed: check the faces, record each placement, then finish once, which merges
// each block's spans and gives the holder a factory for every merged span. The factories share the
// Block record with this object, so setBlockVisible reaches nodes already in place and nodes made
// later. Faces that are not ready hold none of this up: onFrameConstructed repeats the check until
// it succeeds.
int frameOfButtonState(ButtonState state)
{
    switch (state) {
    case ButtonState::Up: return 1;
    case ButtonState::Over: return 2;
    case ButtonState::Down: return 3;
    }
    return 1;
}

TextHolder::TextHolder(text::TextLibrary& library, DisplayObject& holder, FaceUse faces)
    : library_(library), holder_(holder), faces_(faces)
{
}

// A holder without a class name is noted in the library under its instance name.
const std::string& TextHolder::holderClass() const
{
    return holder_.className().empty() ? holder_.instanceName() : holder_.className();
}

void TextHolder::checkFaces()
{
    fontCheckName_ = text::qualifiedFaceClassName(text::kMainFaceClass);
    waiting_ = !library_.facesReady(fontCheckName_, [this] { installFaces(); });
}

void TextHolder::onFrameConstructed()
{
    if (!waiting_)
        return;
    waiting_ = !library_.facesReady(fontCheckName_, [this] { installFaces(); });
    // A holder may not be in a scene yet; then there is nothing to notify.
    if (!waiting_ && holder_.scene())
        holder_.scene()->changed();   // the blocks can be drawn now
}

void TextHolder::installFaces()
{
    library_.registerFace(text::kMainFaceClass);
    if (faces_ == FaceUse::MainAndNumeral)
        library_.registerFace(text::kNumeralFaceClass);
}

void TextHolder::addTextBlock(std::string_view name, double width, double height,
                              const text::TextBlock& content, BlockPlacement placement, Point position)
{
    // Placements must come before the finish, which reads the recorded spans once.
    assert(!finished_);
    assert(content.name == name && content.width == width && content.height == height);
    (void)width;
    (void)height;
    // Blocks are keyed by name: a repeated name adds a span to the first record and keeps that
    // record's content and position.
    auto found = std::find_if(blocks_.begin(), blocks_.end(), [&](const auto& b) { return b->content->name == name; });
    if (found == blocks_.end()) {
        auto block = std::make_shared<Block>();
        block->content = &content;
        block->position = position;
        blocks_.push_back(block);
        found = blocks_.end() - 1;
    }
    Block& block = **found;
    using Note = text::TextLibrary::PlacementNote;
    Note note { Note::Kind::WholeLife };
    if (const auto* span = std::get_if<FrameSpan>(&placement)) {
        assert(span->firstFrame >= 1 && span->firstFrame <= span->lastFrame);
        block.frames.emplace_back(span->firstFrame, span->lastFrame);
        note = Note { Note::Kind::Frames, span->firstFrame, span->lastFrame };
    } else if (std::holds_alternative<WholeLife>(placement)) {
        // Open-ended, so the block stays whatever frame the holder is on.
        block.frames.emplace_back(1, std::numeric_limits<int>::max());
    } else {
        const auto& state = std::get<StatePlacement>(placement);
        const int frame = frameOfButtonState(state.state);
        block.frames.emplace_back(frame, frame);
        // Kept per block, not per span: when a block is placed in several states, the last layer
        // given applies to all of them.
        block.stateLayer = state.stateLayer;
        note = Note { Note::Kind::State, 0, 0, frame, state.stateLayer };
    }
    ++placementCount_;
    library_.notePlacement(holderClass());
    library_.notePlacement(holderClass(), name, note);
}

void TextHolder::addTextBlock(std::string_view name, BlockPlacement placement, Point position)
{
    const text::TextBlock& content = library_.block(name);
    addTextBlock(name, content.width, content.height, content, placement, position);
}

void TextHolder::finishTextBlocks()
{
    assert(!finished_);
    finished_ = true;
    library_.noteConstruction(holderClass());
    // The factories capture this pointer and the shared Block, not the TextHolder, so they do not
    // depend on its lifetime; the library must outlive them.
    text::TextLibrary* library = &library_;
    for (const auto& block : blocks_) {
        // Spans of one block that meet or overlap become one placement, so that a block
        // shared by neighbouring frames or states keeps its instance between them.
        auto frames = block->frames;
        // Sorted by first frame, each span needs comparing with the last merged one alone.
        std::sort(frames.begin(), frames.end());
        std::vector<std::pair<int, int>> merged;
        for (const auto& span : frames) {
            // Up (1,1) and Over (2,2) join as (1,2), since 2 <= 1 + 1; Up and Down (3,3) stay
            // apart, since 3 > 2, and get separate nodes. The sum is taken in long long because a
            // whole-life span ends at the largest int, where adding 1 would overflow.
            if (!merged.empty() && static_cast<long long>(span.first) <= static_cast<long long>(merged.back().second) + 1)
                merged.back().second = std::max(merged.back().second, span.second);
            else
                merged.push_back(span);
        }
        for (const auto& [first, last] : merged) {
            // The node is built when the factory is called, so it takes the visibility the block
            // has by then.
            holder_.addPlacement({first, last, block->position, [block, library] {
                auto node = std::make_shared<TextNode>(*block->content, *library, block->stateLayer);
                node->setVisible(block->visible);
                return node;
            }});
        }
    }
}

bool TextHolder::setBlockVisible(std::string_view name, bool visible)
{
    const auto found = std::find_if(blocks_.begin(), blocks_.end(), [&](const auto& b) { return b->content->name == name; });
    if (found == blocks_.end())
        return false;
    (*found)->visible = visible;
    // The flag covers nodes made later; this loop updates those already among the children.
    for (const auto& child : holder_.children()) {
        if (const TextNode* block = child->asText(); block && block->blockName() == name)
            child->setVisible(visible);
    }
    return true;
}

void TextHolder::setUp(std::initializer_list<BlockEntry> blocks)
{
    checkFaces();
    for (const BlockEntry& block : blocks)
        addTextBlock(block.name, block.placement, block.position);
    finishTextBlocks();
}

// The Clip base is complete before text_ receives *this, and text_ is destroyed before it, so the
// holder reference stays valid throughout.
TextClip::TextClip(std::string instanceName, std::string className, int frameCount, Rect bounds,
                   text::TextLibrary& library, FaceUse faces)
    : Clip(std::move(instanceName), std::move(className), frameCount, bounds), text_(library, *this, faces)
{
}

void TextClip::onFrameEntered(int)
{
    text_.onFrameConstructed();
}

}  // namespace amud
