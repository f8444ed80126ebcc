// SPDX-License-Identifier: MIT
// The seven recordings are linked into the executable by the build
// (content/CMakeLists.txt); this finds their bytes by name.
#include "content/sound_assets.hpp"

#include "base/embedded_file.hpp"

namespace amud {

// Each recording under its asset name (Mysound, Mysound1, …).
std::span<const EmbeddedFile> embeddedSoundFiles();

std::span<const std::byte> soundAssetBytes(std::string_view name)
{
    for (const EmbeddedFile& file : embeddedSoundFiles()) {
        if (file.name == name)
            return std::as_bytes(std::span<const char>(file.bytes.data(), file.bytes.size()));
    }
    return {};
}

}  // namespace amud
