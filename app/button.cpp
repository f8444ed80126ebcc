// SPDX-License-Identifier: MIT
// A button changes only its own state in its handlers; a tap runs a copy of
// the wired handlers, so one that moves to another page cannot upset the walk.
#include "app/button.hpp"

#include <algorithm>

namespace amud {

Button::Button(std::string instanceName, std::string className, Rect hitArea)
    : DisplayObject(std::move(instanceName), std::move(className), hitArea), hitArea_(hitArea)
{
}

void Button::wire(std::string_view handlerKey, std::function<void()> handler)
{
    const bool already = std::any_of(handlers_.begin(), handlers_.end(),
                                     [&](const Wiring& w) { return w.key == handlerKey; });
    if (!already)
        handlers_.push_back({std::string(handlerKey), std::move(handler)});
}

Rect Button::stageHitArea() const
{
    const Point origin = stagePosition();
    return {origin.x + hitArea_.x, origin.y + hitArea_.y, hitArea_.width, hitArea_.height};
}

void Button::onPointerDown(PointerEvent&)
{
    pressed_ = true;
    setState(ButtonState::Down);
}

void Button::onPointerUp(PointerEvent& event)
{
    const bool wasPressed = pressed_;
    pressed_ = false;
    setState(ButtonState::Up);
    if (!wasPressed || !event.inside)
        return;
    // A handler may take this button down (a move to another page) or wire
    // more handlers; neither may disturb the list being walked.
    const auto handlers = handlers_;
    const auto pins = pinWithAncestors();
    for (const auto& wiring : handlers) {
        if (!isAlive())
            break;
        wiring.handler();
    }
}

void Button::onPointerEnter(PointerEvent&)
{
    setState(pressed_ ? ButtonState::Down : ButtonState::Over);
}

void Button::onPointerLeave(PointerEvent&)
{
    setState(ButtonState::Up);
}

void Button::onPointerCancel(PointerEvent&)
{
    pressed_ = false;
    setState(ButtonState::Up);
}

void Button::setState(ButtonState state)
{
    if (state_ == state)
        return;
    state_ = state;
    markChanged();
    onStateChanged();
}

}  // namespace amud
