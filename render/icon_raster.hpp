// SPDX-License-Identifier: MIT
// The app's icon (content/art/icon.svg) as pixels for a window system: square,
// 32-bit ARGB, not premultiplied, rows top to bottom.
#pragma once

#include "render/art_files.hpp"

#include <cstdint>
#include <vector>

namespace amud::art {

// Empty when the files have no icon or librsvg cannot draw it.
std::vector<std::uint32_t> iconPixels(const ArtFiles& files, int size);

}  // namespace amud::art
