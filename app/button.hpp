// SPDX-License-Identifier: MIT
// A button: up, over and down states drawn by its artwork, a hit area of its
// own, and the tap handlers that page actions and frame actions wire to it.
// A tap is a press and a release inside the hit area; the button that took
// the press keeps the pointer until the release (the stage does the capture).
//
// | event                        | state after | tap?                       |
// |------------------------------|-------------|----------------------------|
// | pointer down                 | Down        |                            |
// | slides off while held        | Up          |                            |
// | slides back on while held    | Down        |                            |
// | release inside the hit area  | Up          | yes: every wired handler   |
// | release outside              | Up          | no                         |
// | cancel (the drag was a swipe)| Up          | no                         |
// | hover with no press (mouse)  | Over        |                            |
#pragma once

#include "app/display_object.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace amud {

enum class ButtonState { Up, Over, Down };

class Button : public DisplayObject {
public:
    // hitArea is local to the button; it is also its drawing area.
    Button(std::string instanceName, std::string className, Rect hitArea);

    // Adds the handler unless one with the same key is wired already.
    void wire(std::string_view handlerKey, std::function<void()> handler);
    bool isWired() const { return !handlers_.empty(); }
    std::size_t handlerCount() const { return handlers_.size(); }

    ButtonState state() const { return state_; }
    Rect hitArea() const { return hitArea_; }
    // The hit area in stage coordinates.
    Rect stageHitArea() const;

protected:
    void onPointerDown(PointerEvent&) override;
    void onPointerUp(PointerEvent&) override;
    void onPointerEnter(PointerEvent&) override;
    void onPointerLeave(PointerEvent&) override;
    void onPointerCancel(PointerEvent&) override;
    virtual void onStateChanged() {}

private:
    NodeKind kind() const override { return NodeKind::Button; }
    void setState(ButtonState state);

    struct Wiring {
        std::string key;
        std::function<void()> handler;
    };
    Rect hitArea_;
    ButtonState state_ = ButtonState::Up;
    bool pressed_ = false;
    std::vector<Wiring> handlers_;
};

}  // namespace amud
