// SPDX-License-Identifier: MIT
// Figures of the real mixer over the embedded recordings, printed one per
// line: how long a start at an offset takes and how long until its first
// audible sample reaches the device, at a deep row and at 1 ms; and the
// resident memory over 1000 create-asset calls and over 300 start/silence
// cycles (both must stay flat: an asset object only names its asset, and a
// silence frees the decoder). It runs SDL's disk audio driver into a scratch
// file, so it needs no sound card; the file is polled to see the first
// sample that is not silence. Usage: amud-sound-figures
#include "audio/seek_table.hpp"
#include "base/files.hpp"
#include "app/sound_model.hpp"
#include "platform/sdl_mixer.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

// A line of /proc/self/status, in kB: "VmRSS:" (all resident memory),
// "RssAnon:" (the heap's share) or "RssFile:" (mapped files, the executable's
// embedded recordings among them).
long residentKb(const char* field = "VmRSS:")
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == field) {
            long kb = 0;
            status >> kb;
            return kb;
        }
    }
    return -1;
}

// The byte offset of the first sample that is not silence, or -1.
long firstSound(const fs::path& file)
{
    const std::string bytes = amud::readWholeFile(file.string()).value_or(std::string());
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        if (bytes[i] != 0 || bytes[i + 1] != 0)
            return long(i);
    return -1;
}

const amud::TrackRow& row(std::string_view playButton)
{
    for (const auto& r : amud::seekTable())
        if (r.playButton == playButton)
            return r;
    std::fprintf(stderr, "amud-sound-figures: no row %.*s\n", int(playButton.size()), playButton.data());
    std::exit(1);
}

double ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

void seekLatency(amud::SdlMixer& mixer, const fs::path& capture, std::string_view button)
{
    const auto& r = row(button);
    const std::string slot(amud::slotName(r.slot));
    constexpr int runs = 10;
    std::vector<double> callMs, firstSoundMs;
    for (int i = 0; i < runs; ++i) {
        mixer.createAsset(slot, amud::assetName(r.slot));
        const auto before = Clock::now();
        mixer.startAtOffset(slot, r.offsetMs);
        const auto returned = Clock::now();
        long at = -1;
        while (at < 0 && Clock::now() - before < std::chrono::seconds(2)) {
            std::this_thread::sleep_for(std::chrono::microseconds(500));
            at = firstSound(capture);
        }
        mixer.silenceAll();
        if (at < 0) {
            std::fprintf(stderr, "amud-sound-figures: no sound from %.*s\n", int(button.size()), button.data());
            std::exit(1);
        }
        // The device's clock: a sample at byte `at` of a 48 kHz stereo 16-bit
        // stream plays at/192000 s after the device opened, which this call did.
        const double deviceMs = double(at) / (48000.0 * 2 * 2) * 1000.0;
        callMs.push_back(ms(returned - before));
        firstSoundMs.push_back(deviceMs);
    }
    std::sort(callMs.begin(), callMs.end());
    std::sort(firstSoundMs.begin(), firstSoundMs.end());
    std::printf("start %s at %d ms: the call takes %.1f ms (median of %d; max %.1f); its first audible sample is "
                "%.1f ms into the device's stream (median; max %.1f)\n",
                std::string(button).c_str(), r.offsetMs, callMs[runs / 2], runs, callMs.back(), firstSoundMs[runs / 2],
                firstSoundMs.back());
}

}  // namespace

int main()
{
    const fs::path dir = fs::temp_directory_path() / ("amud-sound-figures-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path capture = dir / "capture.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", capture.c_str(), 1);
    if (SDL_Init(SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "amud-sound-figures: %s\n", SDL_GetError());
        return 1;
    }
    {
        amud::SdlMixer mixer;
        // The first start also brings up SDL's audio subsystem; leave it out.
        mixer.createAsset("song8", "Mysound8");
        mixer.startAtOffset("song8", 1);
        mixer.silenceAll();

        seekLatency(mixer, capture, "w14");
        seekLatency(mixer, capture, "y1");

        const long before = residentKb();
        long peak = before;
        for (int i = 0; i < 1000; ++i) {
            const auto slot = amud::allSoundSlots[std::size_t(i) % amud::allSoundSlots.size()];
            mixer.createAsset(amud::slotName(slot), amud::assetName(slot));
            peak = std::max(peak, residentKb());
        }
        const long after = residentKb();
        std::printf("1000 create-asset calls: resident %ld kB before, %ld kB after, %ld kB at most\n", before, after,
                    peak);

        // Each start reads part of its recording's embedded bytes, which then
        // count as resident (file-backed) pages; one start at every row first
        // touches them all, so what follows shows only what playing keeps.
        const auto cycle = [&](const amud::TrackRow& r) {
            mixer.createAsset(amud::slotName(r.slot), amud::assetName(r.slot));
            mixer.startAtOffset(amud::slotName(r.slot), r.offsetMs);
            mixer.silenceAll();
        };
        for (const auto& r : amud::seekTable())
            cycle(r);
        const long anonBefore = residentKb("RssAnon:"), fileBefore = residentKb("RssFile:");
        for (int i = 0; i < 300; ++i)
            cycle(amud::seekTable()[std::size_t(i * 7) % amud::seekTable().size()]);
        std::printf("300 create/start/silence cycles after one start at every row: heap %ld kB before, %ld kB after; "
                    "file-backed %ld kB before, %ld kB after\n",
                    anonBefore, residentKb("RssAnon:"), fileBefore, residentKb("RssFile:"));
    }
    SDL_Quit();
    fs::remove_all(dir);
    return 0;
}
