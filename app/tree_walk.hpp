// SPDX-License-Identifier: MIT
// The walks over the display tree, for everything that looks at the whole of it:
// the tick, hit testing, amud-sim's state, the checks and tools. Every walk goes
// depth-first in drawing order (a node, then its children first to last, so a later
// node draws above an earlier one) and leaves out its root. A shown node is visible
// and alive below the root; a hidden node hides its whole branch, so the shown walks
// skip it. The tree must not change during a walk: a walk whose visits change it
// (advancing clips) collects first, then acts.
#pragma once

#include "app/display_object.hpp"

namespace amud {

namespace walk_detail {

enum class Reach { Every, Shown };

inline bool reaches(Reach reach, const DisplayObject& node)
{
    return reach == Reach::Every || (node.isVisible() && node.isAlive());
}

template <class Test>
DisplayObject* first(const DisplayObject& node, Reach reach, Test& test)
{
    for (const auto& child : node.children()) {
        if (!reaches(reach, *child))
            continue;
        if (test(*child))
            return child.get();
        if (DisplayObject* found = first(*child, reach, test))
            return found;
    }
    return nullptr;
}

template <class Test>
DisplayObject* last(const DisplayObject& node, Test& test)
{
    const auto& children = node.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        DisplayObject& child = **it;
        if (!reaches(Reach::Shown, child))
            continue;
        if (DisplayObject* found = last(child, test))
            return found;
        if (test(child))
            return &child;
    }
    return nullptr;
}

template <class Visit>
void each(const DisplayObject& root, Reach reach, Visit& visit)
{
    auto visitAll = [&visit](DisplayObject& node) {
        visit(node);
        return false;
    };
    first(root, reach, visitAll);
}

}  // namespace walk_detail

// visit(DisplayObject&) for every node below root, shown or not.
template <class Visit>
void forEachNode(const DisplayObject& root, Visit&& visit)
{
    walk_detail::each(root, walk_detail::Reach::Every, visit);
}

// visit(DisplayObject&) for every shown node below root.
template <class Visit>
void forEachShown(const DisplayObject& root, Visit&& visit)
{
    walk_detail::each(root, walk_detail::Reach::Shown, visit);
}

// The first node below root, shown or not, for which test(DisplayObject&) holds.
template <class Test>
DisplayObject* firstNode(const DisplayObject& root, Test&& test)
{
    return walk_detail::first(root, walk_detail::Reach::Every, test);
}

// The first shown node below root for which test holds.
template <class Test>
DisplayObject* firstShown(const DisplayObject& root, Test&& test)
{
    return walk_detail::first(root, walk_detail::Reach::Shown, test);
}

// The topmost shown node below root (the last in drawing order) for which test
// holds: what a touch at a point meets first.
template <class Test>
DisplayObject* topmostShown(const DisplayObject& root, Test&& test)
{
    return walk_detail::last(root, test);
}

}  // namespace amud
