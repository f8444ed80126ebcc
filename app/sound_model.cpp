// SPDX-License-Identifier: MIT
// Slot and asset names, and the one rule the model adds to the mixer: a start
// on an empty slot creates the slot's asset first.
#include "app/sound_model.hpp"

#include <cassert>

namespace amud {

std::string_view slotName(SoundSlot slot)
{
    switch (slot) {
    case SoundSlot::Song: return "song";
    case SoundSlot::Song1: return "song1";
    case SoundSlot::Song3: return "song3";
    case SoundSlot::Song5: return "song5";
    case SoundSlot::Song6: return "song6";
    case SoundSlot::Song7: return "song7";
    case SoundSlot::Song8: return "song8";
    }
    return "";
}

std::string_view assetName(SoundSlot slot)
{
    switch (slot) {
    case SoundSlot::Song: return "Mysound";
    case SoundSlot::Song1: return "Mysound1";
    case SoundSlot::Song3: return "Mysound3";
    case SoundSlot::Song5: return "Mysound5";
    case SoundSlot::Song6: return "Mysound6";
    case SoundSlot::Song7: return "Mysound7";
    case SoundSlot::Song8: return "Mysound8";
    }
    return "";
}

void SoundModel::createAsset(SoundSlot slot)
{
    mixer_.createAsset(slotName(slot), assetName(slot));
    filled_[index(slot)] = true;
}

void SoundModel::startAtOffset(SoundSlot slot, int offsetMs)
{
    assert(offsetMs >= 1);
    if (!isFilled(slot))
        createAsset(slot);
    mixer_.startAtOffset(slotName(slot), offsetMs);
}

}  // namespace amud
