// SPDX-License-Identifier: MIT
// Both stages fill the page between the heading and the skip button; their
// lettering boxes are centred across the stage (the slogan's are a little
// wider than the stage and overhang it evenly).
#include "intro/intro_stages.hpp"

#include "app/page_sequence.hpp"

#include <memory>

namespace amud {

namespace {

constexpr Rect stageBox {0, 0, stageWidth, 640};
constexpr Rect shortTitleBox {0, 0, 382.1, 122};
constexpr Rect sloganLineBox {0, 0, 496.15, 152.05};

constexpr double centredLeft(const Rect& box) { return (stageWidth - box.width) / 2; }

}  // namespace

IntroStage::IntroStage(PageSequence& pages, std::string className, int frameCount, std::string nextLabel)
    : Clip("", std::move(className), frameCount, stageBox)
{
    setFrameAction(frameCount, [&pages, label = std::move(nextLabel)] { pages.playFromLabel(label); });
}

void IntroStage::addLettering(std::string className, Point position, Rect box)
{
    addPlacement({1, frameCount(), position, [className = std::move(className), box] {
                      return std::make_shared<Clip>("", className, 1, box);
                  }});
}

std::shared_ptr<IntroStage> makeFirstIntroStage(PageSequence& pages)
{
    auto stage = std::make_shared<IntroStage>(pages, "Symbol177_1", 72, "demo1");
    stage->addLettering("Symbol181_5", {centredLeft(shortTitleBox), 220}, shortTitleBox);
    return stage;
}

std::shared_ptr<IntroStage> makeSecondIntroStage(PageSequence& pages)
{
    auto stage = std::make_shared<IntroStage>(pages, "Symbol182_7", 220, "main");
    const double left = centredLeft(sloganLineBox);
    stage->addLettering("Symbol184copy2_11", {left, 90}, sloganLineBox);
    stage->addLettering("Symbol184copy3_13", {left, 260}, sloganLineBox);
    stage->addLettering("Symbol184copy4_9", {left, 430}, sloganLineBox);
    return stage;
}

}  // namespace amud
