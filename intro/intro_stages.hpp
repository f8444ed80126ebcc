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
#pragma once

#include "app/clip.hpp"

#include <string>

namespace amud {

class PageSequence;

class IntroStage final : public Clip {
public:
    IntroStage(PageSequence& pages, std::string className, int frameCount, std::string nextLabel);

    // Puts a one-frame lettering clip on every frame of the stage.
    void addLettering(std::string className, Point position, Rect box);
};

std::shared_ptr<IntroStage> makeFirstIntroStage(PageSequence& pages);
std::shared_ptr<IntroStage> makeSecondIntroStage(PageSequence& pages);

}  // namespace amud
