// SPDX-License-Identifier: MIT
// Which drawing a display object shows: its key. An object with a class name
// uses the class name; one with only an instance name uses the key of its
// nearest ancestor that has a class name, a dot and its instance name, or
// `page.` and its instance name when no ancestor below the page sequence has
// one; a turned drawing (the qibla arrow) uses the drawing name it is given.
// Other anonymous objects and text blocks have no key: what they show is drawn
// by whatever stands beneath them.
#pragma once

#include "app/display_object.hpp"

#include <string>

namespace amud::art {

enum class DrawingKind { Plain, Clip, Button };

// Empty when the object has no key.
std::string drawingKey(const DisplayObject& node);

DrawingKind drawingKindOf(const DisplayObject& node);
const char* drawingKindName(DrawingKind kind);

// The name a mask clip has: it is never drawn; it reveals its parent.
inline constexpr const char* maskName = "mask_mc";

}  // namespace amud::art
