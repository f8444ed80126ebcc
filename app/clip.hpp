// SPDX-License-Identifier: MIT
// A clip: a timeline of numbered frames standing on a page or in another clip,
// with at most one frame action per frame, labels of its own, and children
// placed on spans of its frames.
//
// The contract, frame by frame:
//
// | moment                     | what happens, in order                                       |
// |----------------------------|--------------------------------------------------------------|
// | creation                   | frame 1 children put in place; frame 1's action runs; playing |
// | tick, clip playing         | next frame: children placed for it, then its action runs     |
// | tick, on the last frame    | the clip stops there (holds); nothing runs                   |
// | tick, clip held            | nothing                                                      |
// | jump (label or frame)      | that frame is entered as on a tick; frames between are skipped|
// |                            | and their actions never run                                  |
// | jump to the current frame  | nothing at all: no action, no change of playing or held      |
// | taken down                 | dead: no action runs again, its buttons take no taps          |
//
// Within one tick a parent advances before its children (the stage walks the
// tree depth-first). A clip created during a tick waits for the next tick to
// advance, so frame N shows N − 1 ticks after the clip was created. hold()
// inside a frame action keeps the clip on that frame from the next tick on.
#pragma once

#include "app/display_object.hpp"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace amud {

using FrameAction = std::function<void()>;

enum class After { Hold, Play };

class Clip : public DisplayObject {
public:
    Clip(std::string instanceName, std::string className, int frameCount, Rect bounds = {});

    int currentFrame() const { return currentFrame_; }
    int frameCount() const { return frameCount_; }
    bool isPlaying() const { return playing_; }

    void hold();
    void play();
    void gotoFrame(int frame, After after);
    void showOwnLabel(std::string_view label);
    void playFromOwnLabel(std::string_view label);
    int frameOfLabel(std::string_view label) const;  // 0 when the clip has no such label

    // One tick of the frame clock.
    void advance();

protected:
    void setFrameAction(int frame, FrameAction action);
    void addLabel(std::string label, int frame);
    void onPlaced() override;
    // Runs after a frame's children and action, each time a frame is entered.
    virtual void onFrameEntered(int) {}

private:
    NodeKind kind() const override { return NodeKind::Clip; }
    void enterFrame(int frame);

    int frameCount_;
    int currentFrame_ = 0;
    bool playing_ = true;
    std::map<int, FrameAction> actions_;
    std::map<std::string, int, std::less<>> labels_;
};

// One tick of the frame clock over a whole tree: the clips playing when the
// tick begins advance once each, parents before children. A clip created
// during the tick waits for the next one; a clip taken down by an earlier
// clip's action does not advance at all.
void advanceClips(const DisplayObject& root);

}  // namespace amud
