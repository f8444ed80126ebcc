// SPDX-License-Identifier: MIT
// Placing children for a frame takes the leaving ones down first, then makes
// the new ones in placement order, which is also drawing order.
#include "app/display_object.hpp"

#include "app/button.hpp"
#include "app/clip.hpp"
#include "app/text_node.hpp"
#include "app/tree_walk.hpp"

#include <algorithm>
#include <cassert>

namespace amud {

DisplayObject::DisplayObject(std::string instanceName, std::string className, Rect bounds)
    : instanceName_(std::move(instanceName)), className_(std::move(className)), bounds_(bounds)
{
}

void DisplayObject::setVisible(bool visible)
{
    if (visible_ == visible)
        return;
    visible_ = visible;
    markChanged();
}

bool DisplayObject::isShown() const
{
    for (const DisplayObject* node = this; node; node = node->parent_) {
        if (!node->visible_ || !node->alive_)
            return false;
    }
    return true;
}

void DisplayObject::setPosition(Point position)
{
    if (position.x == position_.x && position.y == position_.y)
        return;
    position_ = position;
    markChanged();
}

Point DisplayObject::stagePosition() const
{
    Point p;
    for (const DisplayObject* node = this; node; node = node->parent_)
        p = p + node->position_;
    return p;
}

DisplayObject* DisplayObject::child(std::string_view name) const
{
    for (const auto& c : children_) {
        if (c->pathName() == name)
            return c.get();
    }
    return nullptr;
}

DisplayObject* DisplayObject::find(std::string_view name) const
{
    return firstNode(*this, [name](const DisplayObject& node) { return node.pathName() == name; });
}

Button* DisplayObject::asButton()
{
    return kind() == NodeKind::Button ? static_cast<Button*>(this) : nullptr;
}

const Button* DisplayObject::asButton() const
{
    return kind() == NodeKind::Button ? static_cast<const Button*>(this) : nullptr;
}

Clip* DisplayObject::asClip()
{
    return kind() == NodeKind::Clip ? static_cast<Clip*>(this) : nullptr;
}

const Clip* DisplayObject::asClip() const
{
    return kind() == NodeKind::Clip ? static_cast<const Clip*>(this) : nullptr;
}

TextNode* DisplayObject::asText()
{
    return kind() == NodeKind::Text ? static_cast<TextNode*>(this) : nullptr;
}

const TextNode* DisplayObject::asText() const
{
    return kind() == NodeKind::Text ? static_cast<const TextNode*>(this) : nullptr;
}

void DisplayObject::addPlacement(Placement placement)
{
    assert(placement.make);
    placements_.push_back(std::move(placement));
    placed_.emplace_back();
}

void DisplayObject::handle(PointerEvent& event)
{
    switch (event.type) {
    case PointerEventType::Down: onPointerDown(event); break;
    case PointerEventType::Up: onPointerUp(event); break;
    case PointerEventType::Enter: onPointerEnter(event); break;
    case PointerEventType::Leave: onPointerLeave(event); break;
    case PointerEventType::Cancel: onPointerCancel(event); break;
    }
}

void DisplayObject::takeDown()
{
    if (!alive_)
        return;
    alive_ = false;
    for (auto& c : children_)
        c->takeDown();
    onTakenDown();
}

std::vector<DisplayPtr> DisplayObject::pinWithAncestors()
{
    std::vector<DisplayPtr> pins;
    for (DisplayObject* node = this; node; node = node->parent_) {
        // A root made on the stack (in a test) is not shared; it outlives its
        // handlers anyway.
        if (auto pin = node->weak_from_this().lock())
            pins.push_back(std::move(pin));
    }
    return pins;
}

void DisplayObject::placeChildrenFor(int frame)
{
    bool changed = false;
    // Take down first, so that nothing new sees a child that is leaving.
    for (std::size_t i = 0; i < placements_.size(); ++i) {
        if (placed_[i] && !placements_[i].spans(frame)) {
            auto leaving = std::move(placed_[i]);
            std::erase(children_, leaving);
            leaving->takeDown();
            changed = true;
        }
    }
    // Then put the new ones in place, in placement order, which is drawing order.
    std::vector<std::pair<std::size_t, DisplayPtr>> fresh;
    for (std::size_t i = 0; i < placements_.size(); ++i) {
        if (!placed_[i] && placements_[i].spans(frame)) {
            placed_[i] = placements_[i].make();
            assert(placed_[i]);
            fresh.emplace_back(i, placed_[i]);
            changed = true;
        }
    }
    if (!changed)
        return;
    children_.clear();
    for (const auto& p : placed_) {
        if (p)
            children_.push_back(p);
    }
    markChanged();
    // A fresh clip runs its frame 1 action as it is attached; should that action
    // move this object on to another frame, the children it takes down meanwhile
    // are not started.
    for (auto& [index, node] : fresh) {
        if (alive_ && placed_[index] == node && node->isAlive())
            node->attach(*this, placements_[index].position);
    }
}

void DisplayObject::attach(DisplayObject& parent, Point position)
{
    parent_ = &parent;
    scene_ = parent.scene_;
    position_ = position;
    auto keepAlive = shared_from_this();
    onPlaced();
}

void DisplayObject::attachAsRoot(Scene& scene)
{
    scene_ = &scene;
}

void DisplayObject::markChanged()
{
    if (scene_)
        scene_->changed();
}

}  // namespace amud
