// SPDX-License-Identifier: MIT
// The seven recordings are linked into the executable by the build; this maps
// their names to their bytes.
#include "content/sound_assets.hpp"

#define AMUD_EMBEDDED(n)                                                                                              \
    extern "C" const unsigned char amud_sound_##n[];                                                                 \
    extern "C" const unsigned char amud_sound_##n##_end[];
AMUD_EMBEDDED(Mysound)
AMUD_EMBEDDED(Mysound1)
AMUD_EMBEDDED(Mysound3)
AMUD_EMBEDDED(Mysound5)
AMUD_EMBEDDED(Mysound6)
AMUD_EMBEDDED(Mysound7)
AMUD_EMBEDDED(Mysound8)
#undef AMUD_EMBEDDED

namespace amud {

namespace {

struct Asset {
    std::string_view name;
    const unsigned char* begin;
    const unsigned char* end;
};

const Asset assets[] = {
    {"Mysound", amud_sound_Mysound, amud_sound_Mysound_end},
    {"Mysound1", amud_sound_Mysound1, amud_sound_Mysound1_end},
    {"Mysound3", amud_sound_Mysound3, amud_sound_Mysound3_end},
    {"Mysound5", amud_sound_Mysound5, amud_sound_Mysound5_end},
    {"Mysound6", amud_sound_Mysound6, amud_sound_Mysound6_end},
    {"Mysound7", amud_sound_Mysound7, amud_sound_Mysound7_end},
    {"Mysound8", amud_sound_Mysound8, amud_sound_Mysound8_end},
};

}  // namespace

std::span<const std::byte> soundAssetBytes(std::string_view name)
{
    for (const auto& a : assets) {
        if (a.name == name)
            return {reinterpret_cast<const std::byte*>(a.begin), static_cast<std::size_t>(a.end - a.begin)};
    }
    return {};
}

}  // namespace amud
