// SPDX-License-Identifier: MIT
// The sound model: seven slots, each holding at most one object of its sound
// asset, and the three operations on the one mixer. At most one sound plays,
// because every start in the app follows a silence all in the same handler.
// A slot is filled only by its part's opening page (or the recitation's first
// page); a start on a slot that is still empty first creates the slot's asset,
// so a row reached before its opening page was ever shown still plays.
#pragma once

#include "app/services.hpp"

#include <array>
#include <string_view>

namespace amud {

enum class SoundSlot { Song, Song1, Song3, Song5, Song6, Song7, Song8 };

inline constexpr std::array allSoundSlots = {SoundSlot::Song,  SoundSlot::Song1, SoundSlot::Song3, SoundSlot::Song5,
                                             SoundSlot::Song6, SoundSlot::Song7, SoundSlot::Song8};

std::string_view slotName(SoundSlot slot);
// The asset that belongs in the slot: "Mysound" for "song", "Mysound1" for "song1"...
std::string_view assetName(SoundSlot slot);

class SoundModel {
public:
    explicit SoundModel(Mixer& mixer) : mixer_(mixer) {}

    void silenceAll() { mixer_.silenceAll(); }
    void createAsset(SoundSlot slot);
    void startAtOffset(SoundSlot slot, int offsetMs);
    bool isFilled(SoundSlot slot) const { return filled_[index(slot)]; }

private:
    static std::size_t index(SoundSlot slot) { return static_cast<std::size_t>(slot); }

    Mixer& mixer_;
    std::array<bool, allSoundSlots.size()> filled_ {};
};

}  // namespace amud
