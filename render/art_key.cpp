// SPDX-License-Identifier: MIT
// The page sequence is the tree's root; its own class name is no part of any
// key, so an instance standing straight on a page is keyed `page.NAME`.
#include "render/art_key.hpp"

#include "app/turned_drawing.hpp"

namespace amud::art {

std::string drawingKey(const DisplayObject& node)
{
    if (node.asText())
        return {};
    if (const auto* turned = dynamic_cast<const TurnedDrawing*>(&node))
        return turned->drawingName();
    if (!node.className().empty())
        return node.className();
    if (node.instanceName().empty())
        return {};
    for (const DisplayObject* up = node.parent(); up && up->parent(); up = up->parent()) {
        if (!up->className().empty())
            return up->className() + "." + node.instanceName();
    }
    return "page." + node.instanceName();
}

DrawingKind drawingKindOf(const DisplayObject& node)
{
    if (node.asClip())
        return DrawingKind::Clip;
    if (node.asButton())
        return DrawingKind::Button;
    return DrawingKind::Plain;
}

const char* drawingKindName(DrawingKind kind)
{
    switch (kind) {
    case DrawingKind::Plain: return "plain";
    case DrawingKind::Clip: return "clip";
    case DrawingKind::Button: return "button";
    }
    return "plain";
}

}  // namespace amud::art
