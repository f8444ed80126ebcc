// SPDX-License-Identifier: MIT
// Pointer dispatch with capture, hit testing from the top of the drawing order
// down, and the tick that advances every playing clip once.
#include "app/stage.hpp"

#include "app/button.hpp"
#include "app/clip.hpp"
#include "app/tree_walk.hpp"

namespace amud {

// Turns pointer, swipe and key input into events for the buttons and handlers of one page tree.
// pointerDown hit-tests through buttonAt and captures the button it finds, so moves and the
// release go to that button wherever the pointer is, until pointerUp or pointerCancel drops the
// capture. With no capture, moves drive the hover instead. While a modal overlay shows, hit
// testing starts at its layer, swipes are dropped and Back goes to its handler.
Button* buttonAt(const DisplayObject& root, Point p)
{
    DisplayObject* hit = topmostShown(root, [p](DisplayObject& node) {
        const Button* button = node.asButton();
        return button && button->stageHitArea().contains(p);
    });
    return hit ? hit->asButton() : nullptr;
}

namespace {

void send(DisplayObject& target, PointerEventType type, Point p, bool inside = false)
{
    PointerEvent event {type, p, inside};
    target.handle(event);
}

// A shared reference to the button, as the button it is.
std::shared_ptr<Button> sharedButton(Button& button)
{
    // Shares ownership with the display object while pointing at its Button part; the button must
    // already be held by a shared_ptr, or shared_from_this throws.
    return std::shared_ptr<Button>(button.shared_from_this(), &button);
}

}  // namespace

Stage::Stage(Services services, text::TextLibrary& textLibrary)
    : pages_(std::make_shared<PageSequence>(services, inputs_, scene_, textLibrary))
{
}

Stage::~Stage()
{
    // Runs while scene_ and inputs_, declared before pages_, still exist.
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
    return firstNode(*pages_, [](const DisplayObject& node) {
        const Clip* clip = node.asClip();
        return clip && clip->isPlaying();
    });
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
    // A second press without a release cancels the first, so two buttons are not left pressed.
    pointerCancel();
    Button* target = buttonAt(p);
    if (!target)
        return;
    // captured_ is weak, so this reference keeps the button alive if its handler takes it out of
    // the tree.
    auto keep = sharedButton(*target);
    captured_ = keep;
    captureInside_ = true;
    // Forgotten without a Leave: the button gets Down next, and a later move starts the hover
    // afresh with Enter.
    hovered_.reset();
    send(*target, PointerEventType::Down, p);
}

void Stage::pointerMove(Point p)
{
    if (auto target = captured_.lock()) {
        if (!target->isAlive())
            return;
        const bool inside = target->stageHitArea().contains(p);
        // Sends one event per crossing of the edge; the flag starts true at the press, so moves
        // within the button send nothing.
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
        hovered_ = sharedButton(*under);
        send(*under, PointerEventType::Enter, p);
    } else {
        hovered_.reset();
    }
}

void Stage::pointerUp(Point p)
{
    auto target = captured_.lock();
    // Dropped before the event goes out, so the handler runs with no press pending.
    captured_.reset();
    if (!target || !target->isAlive())
        return;
    // A button hidden since the press gets Cancel in place of Up.
    if (!target->isShown()) {
        send(*target, PointerEventType::Cancel, p);
        return;
    }
    const bool inside = target->stageHitArea().contains(p);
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
        // Comes before onBack, so Back counts as handled even when no handler is set.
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
    // Stops at the node without a parent, so the root's own name is left out.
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
    forEachShown(root, [&](DisplayObject& node) {
        Button* button = node.asButton();
        if (!button)
            return;
        const std::string path = pathOf(node);
        // For "play", "row/play" matches because index 8 - 4 - 1 = 3 holds '/', while "display"
        // has 's' at index 2. Requiring a longer path keeps that index from wrapping below zero.
        const bool matches = path == name
            || (path.size() > name.size() && path.ends_with(name) && path[path.size() - name.size() - 1] == '/');
        if (matches)
            found.push_back(button);
    });
    return found;
}

}  // namespace amud
