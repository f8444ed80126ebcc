// SPDX-License-Identifier: MIT
// Pointer dispatch with capture, hit testing from the top of the drawing order
// down, and the tick that advances every playing clip once.
#include "app/stage.hpp"

#include "app/button.hpp"
#include "app/clip.hpp"

namespace amud {

namespace {

bool anyPlaying(const DisplayObject& node)
{
    for (const auto& child : node.children()) {
        if (child->kind() == NodeKind::Clip && static_cast<const Clip&>(*child).isPlaying())
            return true;
        if (anyPlaying(*child))
            return true;
    }
    return false;
}

}  // namespace

Button* buttonAt(const DisplayObject& node, Point p)
{
    const auto& children = node.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const DisplayObject& child = **it;
        if (!child.isVisible() || !child.isAlive())
            continue;
        if (auto* hit = buttonAt(child, p))
            return hit;
        if (child.kind() == NodeKind::Button) {
            auto& button = const_cast<Button&>(static_cast<const Button&>(child));
            if (button.stageHitArea().contains(p))
                return &button;
        }
    }
    return nullptr;
}

namespace {

void collectButtonsNamed(const DisplayObject& node, std::string_view name, std::vector<Button*>& out)
{
    for (const auto& child : node.children()) {
        if (!child->isVisible() || !child->isAlive())
            continue;
        if (child->kind() == NodeKind::Button) {
            const std::string path = pathOf(*child);
            const bool matches = path == name
                || (path.size() > name.size() && path.ends_with(name) && path[path.size() - name.size() - 1] == '/');
            if (matches)
                out.push_back(static_cast<Button*>(child.get()));
        }
        collectButtonsNamed(*child, name, out);
    }
}

void send(DisplayObject& target, PointerEventType type, Point p, bool inside = false)
{
    PointerEvent event {type, p, inside};
    target.handle(event);
}

}  // namespace

Stage::Stage(Services services, text::TextLibrary& textLibrary)
    : pages_(std::make_shared<PageSequence>(services, inputs_, scene_, textLibrary))
{
}

Stage::~Stage()
{
    pages_->takeDown();
}

void Stage::start(PageContentBuilder buildContent)
{
    buildContent(*pages_);
    pages_->start();
}

void Stage::tick()
{
    advanceClips(*pages_);
}

bool Stage::isAnimating() const
{
    return anyPlaying(*pages_);
}

const DisplayObject* Stage::openModal() const
{
    const auto layer = inputs_.modal.layer.lock();
    return layer && layer->isShown() ? layer.get() : nullptr;
}

Button* Stage::buttonAt(Point p) const
{
    if (const DisplayObject* modal = openModal())
        return amud::buttonAt(*modal, p);
    return amud::buttonAt(*pages_, p);
}

void Stage::pointerDown(Point p)
{
    pointerCancel();
    Button* target = buttonAt(p);
    if (!target)
        return;
    auto keep = target->shared_from_this();
    captured_ = keep;
    captureInside_ = true;
    hovered_.reset();
    send(*target, PointerEventType::Down, p);
}

void Stage::pointerMove(Point p)
{
    if (auto target = captured_.lock()) {
        if (!target->isAlive())
            return;
        const bool inside = static_cast<Button&>(*target).stageHitArea().contains(p);
        if (inside != captureInside_) {
            captureInside_ = inside;
            send(*target, inside ? PointerEventType::Enter : PointerEventType::Leave, p);
        }
        return;
    }
    // Hover with no press (a mouse): the button under the pointer shows Over.
    Button* under = buttonAt(p);
    auto previous = hovered_.lock();
    if (previous.get() == under)
        return;
    if (previous && previous->isAlive())
        send(*previous, PointerEventType::Leave, p);
    if (under) {
        hovered_ = under->shared_from_this();
        send(*under, PointerEventType::Enter, p);
    } else {
        hovered_.reset();
    }
}

void Stage::pointerUp(Point p)
{
    auto target = captured_.lock();
    captured_.reset();
    if (!target || !target->isAlive())
        return;
    if (!target->isShown()) {
        send(*target, PointerEventType::Cancel, p);
        return;
    }
    const bool inside = static_cast<Button&>(*target).stageHitArea().contains(p);
    send(*target, PointerEventType::Up, p, inside);
}

void Stage::pointerCancel()
{
    auto target = captured_.lock();
    captured_.reset();
    if (target && target->isAlive())
        send(*target, PointerEventType::Cancel, {});
}

void Stage::swipe(int direction)
{
    if (!inputs_.gestureMode || openModal())
        return;
    inputs_.swipes.emit(direction);
}

bool Stage::key(Key key)
{
    KeyEvent event {key};
    if (key == Key::Back && openModal()) {
        // Pinned: closing may take the overlay's last other reference.
        const auto keep = inputs_.modal.layer.lock();
        event.preventDefault();
        if (inputs_.modal.onBack)
            inputs_.modal.onBack();
        return event.defaultPrevented;
    }
    inputs_.keyDown.emit(event);
    return event.defaultPrevented;
}

std::string pathOf(const DisplayObject& node)
{
    std::vector<const std::string*> steps;
    for (const DisplayObject* n = &node; n && n->parent(); n = n->parent()) {
        if (!n->pathName().empty())
            steps.push_back(&n->pathName());
    }
    std::string path;
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        if (!path.empty())
            path += '/';
        path += **it;
    }
    return path;
}

std::vector<Button*> shownButtonsNamed(const DisplayObject& root, std::string_view name)
{
    std::vector<Button*> found;
    collectButtonsNamed(root, name, found);
    return found;
}

}  // namespace amud
