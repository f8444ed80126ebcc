// SPDX-License-Identifier: MIT
// The colour around the stage on the page the app starts on, as 0xRRGGBB: the
// data-letterbox of that page's ground, read from the artwork when the app is
// built (platform/CMakeLists.txt), so that the launcher's plain first frame has
// it without loading any artwork.
#pragma once

#include <cstdint>

namespace amud {

extern const std::uint32_t startLetterboxRgb;

}  // namespace amud
