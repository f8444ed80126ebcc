// SPDX-License-Identifier: MIT
// Both stages fill the page between the heading and the skip button. The
// short title stands on the number plate of the first stage's foreground
// pillar; the slogan's lines stand one above another over the second stage's
// domes. Their boxes are a little wider than the stage, so the two
// right-aligned lines keep their right edge inside it and the centred last
// line is centred on the stage.
#include "intro/intro_stages.hpp"

#include "app/page_sequence.hpp"

#include <memory>

namespace amud {

namespace {

constexpr Rect stageBox {0, 0, stageWidth, 640};
constexpr double sloganBoxWidth = 496.15;
constexpr double sloganRightMargin = 24;
constexpr double sloganRightAlignedLeft = stageWidth - sloganRightMargin - sloganBoxWidth;
constexpr double sloganCentredLeft = (stageWidth - sloganBoxWidth) / 2;

}  // namespace

namespace {

Rect boundsOf(const text::TextBlock& block, OwnDrawing drawing)
{
    return drawing == OwnDrawing::Yes ? Rect {0, 0, block.width, block.height} : Rect {};
}

}  // namespace

LetteringClip::LetteringClip(std::string className, std::string blockName, OwnDrawing drawing,
                             text::TextLibrary& library)
    : TextClip("", std::move(className), 1, boundsOf(library.block(blockName), drawing), library, FaceUse::Main),
      blockName_(std::move(blockName))
{
    text().setUp({{blockName_, WholeLife {}, {0, 0}}});
}

void LetteringClip::setLineShown(bool shown)
{
    if (shown == lineShown_)
        return;
    lineShown_ = shown;
    text().setBlockVisible(blockName_, shown);
}

IntroStage::IntroStage(PageSequence& pages, std::string className, int frameCount, std::string nextLabel)
    : Clip("", std::move(className), frameCount, stageBox), library_(pages.textLibrary())
{
    setFrameAction(frameCount, [&pages, label = std::move(nextLabel)] { pages.playFromLabel(label); });
}

void IntroStage::addLettering(std::string className, std::string blockName, OwnDrawing drawing, Point position,
                              int comesIn)
{
    lettering_.push_back({className, comesIn});
    addPlacement({1, frameCount(), position,
                  [className = std::move(className), blockName = std::move(blockName), drawing, &library = library_] {
                      return std::make_shared<LetteringClip>(className, blockName, drawing, library);
                  }});
}

void IntroStage::onFrameEntered(int frame)
{
    for (const Lettering& lettering : lettering_) {
        if (auto* clip = childAs<LetteringClip>(lettering.className))
            clip->setLineShown(frame >= lettering.comesIn);
    }
}

std::shared_ptr<IntroStage> makeFirstIntroStage(PageSequence& pages)
{
    auto stage = std::make_shared<IntroStage>(pages, "Symbol177_1", 72, "demo1");
    stage->addLettering("Symbol181_5", "Symbol181_5.title", OwnDrawing::Yes, {48.95, 220});
    return stage;
}

std::shared_ptr<IntroStage> makeSecondIntroStage(PageSequence& pages)
{
    auto stage = std::make_shared<IntroStage>(pages, "Symbol182_7", 220, "main");
    stage->addLettering("Symbol184copy2_11", "Symbol184copy2_11.line", OwnDrawing::No, {sloganRightAlignedLeft, 90},
                        sloganLineFrames[0]);
    stage->addLettering("Symbol184copy3_13", "Symbol184copy3_13.line", OwnDrawing::No, {sloganRightAlignedLeft, 200},
                        sloganLineFrames[1]);
    stage->addLettering("Symbol184copy4_9", "Symbol184copy4_9.line", OwnDrawing::No, {sloganCentredLeft, 310},
                        sloganLineFrames[2]);
    return stage;
}

}  // namespace amud
