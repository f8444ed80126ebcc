// SPDX-License-Identifier: MIT
// The display tree. Every page, clip, button and text block is a DisplayObject
// with a position in its parent, a drawing area, a visibility flag and the
// children that stand on its current frame. Children are described by
// placements (a span of the parent's frames and a way to make the child); a
// child that stays on the new frame keeps its instance, one that was not on the
// old frame is made afresh. The one thing to know: an object that is taken down
// is dead for good; it may still be referenced by a running handler, which is
// why nodes are shared and every action checks isAlive() before going on.
#pragma once

#include "app/geometry.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace amud {

class Button;
class Clip;
class DisplayObject;
class TextNode;
using DisplayPtr = std::shared_ptr<DisplayObject>;

// What the whole tree shares: a revision that grows on every change that
// shows, so the loop knows when to paint, and nothing else.
struct Scene {
    std::uint64_t revision = 0;
    void changed() { ++revision; }
};

// A child standing on frames firstFrame..lastFrame of its parent (pages, for
// the page sequence).
struct Placement {
    int firstFrame = 1;
    int lastFrame = 1;
    Point position;
    std::function<DisplayPtr()> make;

    bool spans(int frame) const { return frame >= firstFrame && frame <= lastFrame; }
};

enum class NodeKind { Plain, Clip, Button, Text };

enum class PointerEventType { Down, Up, Enter, Leave, Cancel };

struct PointerEvent {
    PointerEventType type;
    Point stagePoint;
    bool inside = false;  // for Up: the release fell inside the target's hit area
};

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject(std::string instanceName, std::string className, Rect bounds = {});
    virtual ~DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    // The node as what it is, or null when it is something else: code that treats
    // buttons, clips and text blocks apart asks here rather than casting.
    Button* asButton();
    const Button* asButton() const;
    Clip* asClip();
    const Clip* asClip() const;
    TextNode* asText();
    const TextNode* asText() const;

    const std::string& instanceName() const { return instanceName_; }
    const std::string& className() const { return className_; }
    // The name a path uses: the instance name, else the class name, else empty.
    const std::string& pathName() const { return instanceName_.empty() ? className_ : instanceName_; }

    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    bool isAlive() const { return alive_; }
    // Visible, alive, and so are all of its ancestors.
    bool isShown() const;

    Point position() const { return position_; }
    void setPosition(Point position);
    Point stagePosition() const;
    // The local area of the object's drawing (placeholder box, artwork frame).
    Rect bounds() const { return bounds_; }

    DisplayObject* parent() const { return parent_; }
    Scene* scene() const { return scene_; }
    const std::vector<DisplayPtr>& children() const { return children_; }
    // The direct child with this path name, if it stands on the current frame.
    DisplayObject* child(std::string_view name) const;
    // The first descendant (depth-first, drawing order; hidden ones too) with this
    // path name.
    DisplayObject* find(std::string_view name) const;

    template <class T>
    T* childAs(std::string_view name) const { return dynamic_cast<T*>(child(name)); }

    void addPlacement(Placement placement);

    // Dispatches a pointer event to the handler for its kind.
    void handle(PointerEvent& event);

    // Takes the object and all its children down; it never acts again.
    void takeDown();

    // Shared references to the object and all its ancestors. A handler or frame
    // action that moves to another page may take down the very clips it runs
    // in; holding these keeps them in memory (dead, but safe) until it returns.
    std::vector<DisplayPtr> pinWithAncestors();

protected:
    // Puts in place the children whose span holds the frame and takes down the
    // others, keeping the instances of those that stay.
    void placeChildrenFor(int frame);
    void markChanged();

    // Called once the object stands in the tree; a clip enters its frame 1 here.
    virtual void onPlaced() { placeChildrenFor(1); }
    virtual void onTakenDown() {}
    virtual void onPointerDown(PointerEvent&) {}
    virtual void onPointerUp(PointerEvent&) {}
    virtual void onPointerEnter(PointerEvent&) {}
    virtual void onPointerLeave(PointerEvent&) {}
    virtual void onPointerCancel(PointerEvent&) {}

    // Makes this object a root: it has no parent and owns the scene.
    void attachAsRoot(Scene& scene);

private:
    // What the node is; each kind of node says so, and the as…() accessors read it.
    virtual NodeKind kind() const { return NodeKind::Plain; }
    void attach(DisplayObject& parent, Point position);

    std::string instanceName_;
    std::string className_;
    Rect bounds_;
    Point position_;
    bool visible_ = true;
    bool alive_ = true;
    DisplayObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<Placement> placements_;
    std::vector<DisplayPtr> placed_;  // parallel to placements_; null where not placed
    std::vector<DisplayPtr> children_;  // the placed ones, in drawing order
};

}  // namespace amud
