// SPDX-License-Identifier: MIT
// Writes the current screen to a PNG at 480·scale × 800·scale pixels.
#pragma once

#include <string>

namespace amud {

class Renderer;
class Stage;

// Returns an error text, or an empty string on success.
std::string writeShot(Renderer& renderer, const Stage& stage, const std::string& path, double scale);

}  // namespace amud
