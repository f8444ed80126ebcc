// SPDX-License-Identifier: MIT
// The embedded sound assets, by name ("Mysound" ... "Mysound8").
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace amud {

// The compressed bytes of the named asset; empty for an unknown name.
std::span<const std::byte> soundAssetBytes(std::string_view name);

}  // namespace amud
