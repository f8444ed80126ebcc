// SPDX-License-Identifier: MIT
// Every SDL_mixer call and its status check live here; the audio thread only
// ever posts an event, and the main thread does the rest.
#include "platform/sdl_mixer.hpp"

#include "base/embedded_file.hpp"
#include "content/sound_assets.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>

namespace amud {

namespace {

Uint32 finishedEventType = static_cast<Uint32>(-1);

void pushFinished()
{
    // Runs on the audio thread: only post an event, never touch the mixer.
    SDL_Event event {};
    event.type = finishedEventType;
    SDL_PushEvent(&event);
}

}  // namespace

SdlMixer::SdlMixer()
{
    if (finishedEventType == static_cast<Uint32>(-1))
        finishedEventType = SDL_RegisterEvents(1);
    Mix_Init(MIX_INIT_OPUS | MIX_INIT_OGG);
}

SdlMixer::~SdlMixer()
{
    closeDevice();
    Mix_Quit();
}

unsigned SdlMixer::musicFinishedEvent()
{
    return finishedEventType;
}

void SdlMixer::silenceAll()
{
    closeDevice();
}

void SdlMixer::createAsset(std::string_view slot, std::string_view asset)
{
    // A fresh object only names its asset; decoding waits for a start.
    slots_.insert_or_assign(std::string(slot), std::string(asset));
}

void SdlMixer::startAtOffset(std::string_view slot, int offsetMs)
{
    const auto it = slots_.find(slot);
    if (it == slots_.end())
        return;
    const auto bytes = soundAssetBytes(it->second);
    if (bytes.empty() || !openDevice())
        return;
    // At most one sound: a start over a sound that plays replaces it.
    freeMusic();
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    music_ = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
    musicBytes_ = std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!music_) {
        std::fprintf(stderr, "amud: cannot decode %s: %s\n", it->second.c_str(), Mix_GetError());
        closeDevice();
        return;
    }
    // Mix_SetMusicPosition fails while nothing plays; start at the position.
    if (Mix_FadeInMusicPos(music_, 0, 0, offsetMs / 1000.0) != 0) {
        std::fprintf(stderr, "amud: cannot play %s: %s\n", it->second.c_str(), Mix_GetError());
        closeDevice();
    }
}

void SdlMixer::onMusicFinished()
{
    if (deviceOpen_ && !Mix_PlayingMusic())
        closeDevice();
}

bool SdlMixer::openDevice()
{
    if (deviceOpen_)
        return true;
    // The audio subsystem starts with the first sound, not with the app.
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reportNoSound(SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(48000, AUDIO_S16SYS, 2, 2048) != 0) {
        reportNoSound(Mix_GetError());
        return false;
    }
    deviceOpen_ = true;
    Mix_HookMusicFinished(pushFinished);
    return true;
}

void SdlMixer::freeMusic()
{
    if (music_) {
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }
    releaseEmbeddedPages(musicBytes_);
    musicBytes_ = {};
}

void SdlMixer::reportNoSound(const char* why)
{
    // Once: a phone without a sound device still runs, silently.
    if (!noSoundReported_)
        std::fprintf(stderr, "amud: no sound: %s\n", why);
    noSoundReported_ = true;
}

void SdlMixer::closeDevice()
{
    if (!deviceOpen_)
        return;
    Mix_HookMusicFinished(nullptr);
    Mix_HaltMusic();
    freeMusic();
    Mix_CloseAudio();
    deviceOpen_ = false;
}

}  // namespace amud
