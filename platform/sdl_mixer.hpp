// SPDX-License-Identifier: MIT
// The mixer on SDL2_mixer. A slot remembers which asset object it holds; the
// music is decoded from the embedded bytes when a start needs it. The audio
// device is open only while a sound plays: an open device wakes its thread
// about 24 times a second even when silent, which a phone on a three-day walk
// cannot afford. So a start opens it and a silence (or the end of the sound,
// noticed on the main thread through onMusicFinished) closes it.
#pragma once

#include "app/services.hpp"

#include <map>
#include <string>
#include <string_view>

struct _Mix_Music;

namespace amud {

class SdlMixer final : public Mixer {
public:
    SdlMixer();
    ~SdlMixer() override;

    void silenceAll() override;
    void createAsset(std::string_view slot, std::string_view asset) override;
    void startAtOffset(std::string_view slot, int offsetMs) override;

    // Call on the main thread when the SDL event of the same name arrives.
    void onMusicFinished();
    // The SDL event type pushed when a sound reaches its end.
    static unsigned musicFinishedEvent();

private:
    bool openDevice();
    void closeDevice();
    // Stops and frees the sound, and lets go of the pages of its recording that
    // decoding brought in: over hours of listening they would add up to every
    // recording's size.
    void freeMusic();
    void reportNoSound(const char* why);

    std::map<std::string, std::string, std::less<>> slots_;  // slot name -> asset name
    _Mix_Music* music_ = nullptr;
    std::string_view musicBytes_;   // its recording, built into the executable
    bool deviceOpen_ = false;
    bool noSoundReported_ = false;
};

}  // namespace amud
