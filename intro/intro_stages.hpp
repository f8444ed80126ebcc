// SPDX-License-Identifier: MIT
// The intro's two timed stages. Each is a clip that plays its frames on the
// frame clock and, on its last frame, plays the page sequence on from a
// label; neither silences anything. A stage stands on its own page only, so
// leaving the page (skip, Back, a swipe) takes it down and its request never
// comes; coming back starts it over at frame 1.
//
// | stage          | page | frames | lettering it holds                | last frame    |
// |----------------|------|--------|-----------------------------------|---------------|
// | `Symbol177_1`  | 1    | 72     | `Symbol181_5` (short title)       | play "demo1"  |
// | `Symbol182_7`  | 2    | 220    | `Symbol184copy2_11`, `…copy3_13`, | play "main"   |
// |                |      |        | `…copy4_9` (the slogan's lines)   |               |
//
// The first stage reaches frame 72 at tick 71 and hands over in that tick;
// the second starts at frame 1 then, so with no input the main menu comes at
// tick 290 (72 + 220 frames). The slogan clips are children of the second
// stage, not of its page, so that the stage's artwork moves them.
//
// Every lettering clip stands on every frame of its stage (so the page shows
// the same pieces all along), but its line of text shows only from the
// stage's frame on which the line comes in: the slogan's lines come one after
// another, each once the stage's artwork has drawn the rule it stands on.
#pragma once

#include "app/clip.hpp"
#include "app/text_holder.hpp"

#include <string>
#include <vector>

namespace amud {

class PageSequence;

// Whether a lettering clip has a drawing of its own beneath its text (the short
// title's pillar plate) or is its text alone (the slogan's lines, whose rules
// belong to the stage's artwork, which draws them in on its own frames).
enum class OwnDrawing { Yes, No };

// A one-frame clip holding one line of the intro's lettering.
class LetteringClip final : public TextClip {
public:
    // blockName is the content's name of its one block; a clip with a drawing of
    // its own takes the block's box as its bounds, one without has none.
    LetteringClip(std::string className, std::string blockName, OwnDrawing drawing, text::TextLibrary& library);

    const std::string& blockName() const { return blockName_; }
    void setLineShown(bool shown);
    bool isLineShown() const { return lineShown_; }

private:
    std::string blockName_;
    bool lineShown_ = true;
};

class IntroStage final : public Clip {
public:
    IntroStage(PageSequence& pages, std::string className, int frameCount, std::string nextLabel);

    // Puts a one-frame lettering clip on every frame of the stage; its text
    // shows from the stage's frame comesIn on.
    void addLettering(std::string className, std::string blockName, OwnDrawing drawing, Point position,
                      int comesIn = 1);

private:
    void onFrameEntered(int frame) override;

    struct Lettering {
        std::string className;
        int comesIn;
    };
    text::TextLibrary& library_;
    std::vector<Lettering> lettering_;
};

// The stage's frame on which each of the slogan's lines comes in, in order.
inline constexpr int sloganLineFrames[3] = {14, 62, 110};

std::shared_ptr<IntroStage> makeFirstIntroStage(PageSequence& pages);
std::shared_ptr<IntroStage> makeSecondIntroStage(PageSequence& pages);

}  // namespace amud
