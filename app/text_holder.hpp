// SPDX-License-Identifier: MIT
// The holder side of the text layer: how the page sequence, a clip or a button
// registers its text blocks and has them shown by its own frames or states. A holder
// owns one TextHolder and, when it is constructed, goes through these steps in order:
//
// | step | call                          | what happens                                      |
// |------|-------------------------------|---------------------------------------------------|
// | 1    | (the holder's own)            | bind its frame actions                            |
// | 2, 3 | checkFaces()                  | font-check name "amud.Font_4"; facesReady with the |
// |      |                               | holder's installFaces; if false, the same check    |
// |      |                               | runs again at each frame constructed (see below)   |
// | 4    | addTextBlock(…), in its order | each placement is recorded; nothing waits for faces|
// | 5    | finishTextBlocks()            | the blocks become children placed on their spans   |
//
// After step 5 the blocks follow the holder: a span of frames (pages, for the page
// sequence) keeps one instance while the holder moves within it; a single-frame
// clip's block stays for the clip's life; a button's block shows in its states, and
// one block shared by two states stays the same instance between them. Calls with
// the same name denote one block. The frame-constructed notification is the holder's
// to forward: TextClip and LabelButton do it themselves; any other holder calls
// onFrameConstructed() after each of its frames has been constructed. Once the check
// has succeeded it never runs again for that holder.
#pragma once

#include "app/button.hpp"
#include "app/clip.hpp"
#include "app/display_object.hpp"
#include "text/text_block.hpp"
#include "text/text_library.hpp"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace amud {

// Where a placement shows: a span of the holder's frames (pages, for the page
// sequence), the whole life of a single-frame clip, or one button state.
struct FrameSpan {
    int firstFrame = 1;
    int lastFrame = 1;
};
struct WholeLife {};
struct StatePlacement {
    ButtonState state = ButtonState::Up;
    int stateLayer = -1;
};
using BlockPlacement = std::variant<FrameSpan, WholeLife, StatePlacement>;

// A button's states stand in for its frames: Up 1, Over 2, Down 3.
int frameOfButtonState(ButtonState state);

// The faces a holder's installFaces registers.
enum class FaceUse { Main, MainAndNumeral };

class TextHolder {
public:
    // holder is the display object the blocks are placed on; it must outlive this.
    TextHolder(text::TextLibrary& library, DisplayObject& holder, FaceUse faces);
    TextHolder(const TextHolder&) = delete;
    TextHolder& operator=(const TextHolder&) = delete;

    text::TextLibrary& library() const { return library_; }

    // Steps 2 and 3.
    void checkFaces();
    // The holder's frame-constructed notification: repeats a check that failed.
    void onFrameConstructed();
    bool isWaitingForFaces() const { return waiting_; }
    const std::string& fontCheckName() const { return fontCheckName_; }
    // The holder's own installFaces: Font_4, or Font_4 then Font_5.
    void installFaces();

    // Step 4. width and height are the block's box, as stored with its content.
    void addTextBlock(std::string_view name, double width, double height, const text::TextBlock& content,
                      BlockPlacement placement, Point position = {});
    // The same, with the block's content looked up by name in the library.
    void addTextBlock(std::string_view name, BlockPlacement placement, Point position = {});
    // Step 5.
    void finishTextBlocks();

    // Shows or hides the holder's block of that name, now and whenever it is placed
    // again while the holder lives. Returns false when the holder has no such block.
    bool setBlockVisible(std::string_view name, bool visible);

    // Steps 2 to 5 in one call, for a holder whose blocks all come from the library.
    struct BlockEntry {
        std::string_view name;
        BlockPlacement placement;
        Point position;
    };
    void setUp(std::initializer_list<BlockEntry> blocks);

    std::size_t placementCount() const { return placementCount_; }
    std::size_t blockCount() const { return blocks_.size(); }

private:
    struct Block {
        const text::TextBlock* content = nullptr;
        Point position;
        int stateLayer = 0;
        bool visible = true;
        std::vector<std::pair<int, int>> frames;   // the spans registered, merged at the finish
    };

    const std::string& holderClass() const;

    text::TextLibrary& library_;
    DisplayObject& holder_;
    FaceUse faces_;
    std::string fontCheckName_;
    bool waiting_ = false;
    bool finished_ = false;
    std::size_t placementCount_ = 0;
    std::vector<std::shared_ptr<Block>> blocks_;   // in order of first registration
};

// The operations under the text layer's own names, for holders that prefer them.
inline void addTextBlock(TextHolder& holder, std::string_view name, double width, double height,
                         const text::TextBlock& content, BlockPlacement placement, Point position = {})
{
    holder.addTextBlock(name, width, height, content, placement, position);
}
inline void finishTextBlocks(TextHolder& holder) { holder.finishTextBlocks(); }
inline bool facesReady(text::TextLibrary& library, std::string_view faceClassName, const std::function<void()>& installFaces)
{
    return library.facesReady(faceClassName, installFaces);
}
inline bool setBlockVisible(TextHolder& holder, std::string_view name, bool visible)
{
    return holder.setBlockVisible(name, visible);
}

// A clip that holds text blocks. A subclass binds its frame actions, then calls
// text().setUp({...}) (or the steps one by one) in its constructor. The repeated
// fonts-ready check rides on onFrameEntered; a subclass that overrides it calls
// TextClip::onFrameEntered too.
class TextClip : public Clip {
public:
    TextClip(std::string instanceName, std::string className, int frameCount, Rect bounds, text::TextLibrary& library,
             FaceUse faces);

    TextHolder& text() { return text_; }
    const TextHolder& text() const { return text_; }

protected:
    void onFrameEntered(int frame) override;

private:
    TextHolder text_;
};

}  // namespace amud
