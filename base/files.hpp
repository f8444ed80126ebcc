// SPDX-License-Identifier: MIT
// Reading a file whole, and the name of a file without its extension. The app's own
// content is embedded; these serve the checks and tools that read files from disk.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace amud {

// The bytes of the file, exactly as stored; nullopt when it cannot be read.
std::optional<std::string> readWholeFile(const std::string& path);

// "Symbol5b_248.svg" → "Symbol5b_248": everything before the last dot.
std::string stemOf(std::string_view fileName);

}  // namespace amud
