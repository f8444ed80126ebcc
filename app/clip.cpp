// SPDX-License-Identifier: MIT
// The timeline rules of clip.hpp, and the one tick that walks a whole tree.
#include "app/clip.hpp"

#include "app/tree_walk.hpp"

#include <cassert>
#include <memory>
#include <vector>

namespace amud {

Clip::Clip(std::string instanceName, std::string className, int frameCount, Rect bounds)
    : DisplayObject(std::move(instanceName), std::move(className), bounds), frameCount_(frameCount)
{
    assert(frameCount >= 1);
}

void Clip::hold()
{
    playing_ = false;
}

void Clip::play()
{
    playing_ = true;
}

void Clip::setFrameAction(int frame, FrameAction action)
{
    assert(frame >= 1 && frame <= frameCount_);
    assert(!actions_.contains(frame));
    actions_[frame] = std::move(action);
}

void Clip::addLabel(std::string label, int frame)
{
    assert(frame >= 1 && frame <= frameCount_);
    labels_[std::move(label)] = frame;
}

int Clip::frameOfLabel(std::string_view label) const
{
    const auto it = labels_.find(label);
    return it == labels_.end() ? 0 : it->second;
}

void Clip::onPlaced()
{
    playing_ = true;
    enterFrame(1);
}

void Clip::advance()
{
    if (!isAlive() || !playing_)
        return;
    if (currentFrame_ >= frameCount_) {
        playing_ = false;
        return;
    }
    enterFrame(currentFrame_ + 1);
}

void Clip::gotoFrame(int frame, After after)
{
    if (!isAlive() || frame < 1 || frame > frameCount_ || frame == currentFrame_)
        return;
    playing_ = after == After::Play;
    enterFrame(frame);
}

void Clip::showOwnLabel(std::string_view label)
{
    gotoFrame(frameOfLabel(label), After::Hold);
}

void Clip::playFromOwnLabel(std::string_view label)
{
    gotoFrame(frameOfLabel(label), After::Play);
}

void Clip::enterFrame(int frame)
{
    const auto pins = pinWithAncestors();
    currentFrame_ = frame;
    // A clip that draws nothing of its own (a page timer) changes nothing on
    // screen by counting frames, so it does not cost a repaint per tick.
    if (!bounds().isEmpty())
        markChanged();
    placeChildrenFor(frame);
    if (!isAlive())
        return;
    if (const auto it = actions_.find(frame); it != actions_.end()) {
        const FrameAction action = it->second;
        action();
    }
    if (isAlive())
        onFrameEntered(frame);
}

void advanceClips(const DisplayObject& root)
{
    // Held shared, so a clip taken down by an earlier clip's action stays in memory
    // (dead, and so it does not advance) until the tick is over.
    std::vector<std::shared_ptr<Clip>> playing;
    forEachNode(root, [&playing](DisplayObject& node) {
        if (Clip* clip = node.asClip(); clip && clip->isPlaying())
            playing.push_back(std::shared_ptr<Clip>(node.shared_from_this(), clip));
    });
    for (const auto& clip : playing)
        clip->advance();
}

}  // namespace amud
