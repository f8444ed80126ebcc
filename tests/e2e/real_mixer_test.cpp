// SPDX-License-Identifier: MIT
// End to end through the real SDL_mixer backend and the embedded recordings,
// with SDL's disk audio driver writing what would reach the speaker to a file.
// The capture must match the recording decoded independently by opusdec at
// the row's offset (found by cross-correlation, within 50 ms), a silence must
// close the device at once, and the end of a sound must close it too. These
// wait in real time, but only for about a second of sound each.
#include "audio/seek_table.hpp"
#include "audio/sound_model.hpp"
#include "content/sound_assets.hpp"
#include "platform/sdl_mixer.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <opusfile.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace amud {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int rate = 16000;  // the comparison runs at the recordings' own rate

const TrackRow& row(std::string_view playButton)
{
    for (const TrackRow& r : seekTable())
        if (r.playButton == playButton)
            return r;
    ADD_FAILURE() << "no row " << playButton;
    return seekTable().front();
}

// The recording decoded by opusdec from fromMs for lengthMs, mono at 16 kHz.
std::vector<float> referenceSamples(std::string_view asset, int fromMs, int lengthMs)
{
    const std::string path = std::string(AMUD_SOUNDS_DIR) + "/" + std::string(asset) + ".opus";
    const std::string command = "opusdec --quiet --no-dither --rate 16000 '" + path + "' - 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr) << command;
    std::vector<float> out;
    if (!pipe)
        return out;
    const long skip = long(fromMs) * rate / 1000;
    const long keep = long(lengthMs) * rate / 1000;
    std::vector<std::int16_t> buffer(1 << 16);
    long seen = 0;
    while (long(out.size()) < keep) {
        const std::size_t n = std::fread(buffer.data(), sizeof(std::int16_t), buffer.size(), pipe);
        if (n == 0)
            break;
        for (std::size_t i = 0; i < n; ++i, ++seen)
            if (seen >= skip && long(out.size()) < keep)
                out.push_back(buffer[i]);
    }
    pclose(pipe);
    EXPECT_EQ(long(out.size()), keep) << "opusdec gave too few samples of " << asset;
    return out;
}

struct Capture {
    std::vector<std::int16_t> interleaved;  // as the device got it
    int frequency = 0;
    int channels = 0;
};

std::vector<std::int16_t> readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

// The capture as mono 16 kHz from its first sound on (the device writes
// silence until the music begins); the 48 kHz device rate divides evenly.
std::vector<float> monoFromFirstSound(const Capture& c)
{
    std::vector<float> out;
    const int step = c.frequency / rate;
    EXPECT_EQ(c.frequency % rate, 0);
    std::size_t first = 0;
    while (first < c.interleaved.size() && c.interleaved[first] == 0)
        ++first;
    first -= first % std::size_t(c.channels);
    const std::size_t frame = std::size_t(c.channels) * std::size_t(step);
    for (std::size_t i = first; i + frame <= c.interleaved.size(); i += frame) {
        float sum = 0;
        for (std::size_t k = 0; k < frame; ++k)
            sum += c.interleaved[i + k];
        out.push_back(sum / float(frame));
    }
    return out;
}

struct Match {
    int startMs = 0;      // where in the recording the captured sound begins
    double score = 0;     // normalised correlation there, 1 for identical
};

// Slides the captured sound along the reference (which begins at refFromMs)
// and returns the best fit.
Match bestMatch(const std::vector<float>& captured, const std::vector<float>& reference, int refFromMs,
                int compareMs)
{
    const std::size_t n = std::size_t(compareMs) * rate / 1000;
    Match best;
    best.score = -2;
    if (captured.size() < n || reference.size() < n)
        return best;
    double capturedEnergy = 0;
    for (std::size_t i = 0; i < n; ++i)
        capturedEnergy += double(captured[i]) * captured[i];
    for (std::size_t shift = 0; shift + n <= reference.size(); shift += 4) {
        double dot = 0, energy = 0;
        for (std::size_t i = 0; i < n; ++i) {
            dot += double(captured[i]) * reference[shift + i];
            energy += double(reference[shift + i]) * reference[shift + i];
        }
        const double score = dot / std::sqrt(capturedEnergy * energy + 1e-9);
        if (score > best.score) {
            best.score = score;
            best.startMs = refFromMs + int(shift * 1000 / rate);
        }
    }
    return best;
}

class RealMixer : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() / ("amud-mixer-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    }
    void TearDown() override
    {
        SDL_Quit();
        fs::remove_all(dir_);
    }

    // Where the disk driver writes the next device's sound.
    fs::path captureTo(const std::string& name)
    {
        const fs::path p = dir_ / (name + ".raw");
        setenv("SDL_DISKAUDIOFILE", p.c_str(), 1);
        return p;
    }

    static bool deviceOpen()
    {
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        return Mix_QuerySpec(&frequency, &format, &channels) != 0;
    }

    fs::path dir_;
};

TEST_F(RealMixer, StartsWhereTheRowSeeksAndStopsAtOnce)
{
    // A deep row (59 minutes into an hour-long file) and a row at 1 ms.
    for (const char* button : {"w14", "y1"}) {
        const TrackRow& r = row(button);
        SCOPED_TRACE(std::string(button) + " at " + std::to_string(r.offsetMs) + " ms");
        const fs::path file = captureTo(button);
        {
            SdlMixer mixer;
            mixer.createAsset(slotName(r.slot), assetName(r.slot));
            mixer.startAtOffset(slotName(r.slot), r.offsetMs);
            ASSERT_TRUE(deviceOpen());
            int frequency = 0, channels = 0;
            Uint16 format = 0;
            Mix_QuerySpec(&frequency, &format, &channels);
            ASSERT_EQ(format, AUDIO_S16SYS);
            std::this_thread::sleep_for(1200ms);
            mixer.silenceAll();
            EXPECT_FALSE(deviceOpen()) << "silence all leaves the device open";
            const auto atSilence = fs::file_size(file);
            std::this_thread::sleep_for(300ms);
            EXPECT_EQ(fs::file_size(file), atSilence) << "sound went on after silence all";

            Capture c;
            c.interleaved = readFile(file);
            c.frequency = frequency;
            c.channels = channels;
            const auto captured = monoFromFirstSound(c);
            const int refFrom = std::max(0, r.offsetMs - 400);
            const auto reference = referenceSamples(assetName(r.slot), refFrom, 400 + r.offsetMs - refFrom + 1400);
            const Match m = bestMatch(captured, reference, refFrom, 800);
            EXPECT_GT(m.score, 0.8) << "the capture is not the recording near its offset";
            EXPECT_NEAR(m.startMs, r.offsetMs, 50) << "the capture starts elsewhere in the recording";
        }
    }
}

TEST_F(RealMixer, ASecondStartReplacesTheFirst)
{
    // Without a silence between: still one sound, the later one.
    const TrackRow& first = row("w14");
    const TrackRow& second = row("u2");
    const fs::path file = captureTo("replace");
    SdlMixer mixer;
    mixer.createAsset(slotName(first.slot), assetName(first.slot));
    mixer.createAsset(slotName(second.slot), assetName(second.slot));
    mixer.startAtOffset(slotName(first.slot), first.offsetMs);
    mixer.startAtOffset(slotName(second.slot), second.offsetMs);
    std::this_thread::sleep_for(1200ms);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_NE(Mix_QuerySpec(&frequency, &format, &channels), 0);
    mixer.silenceAll();
    Capture c {readFile(file), frequency, channels};
    const auto captured = monoFromFirstSound(c);
    const auto reference = referenceSamples(assetName(second.slot), second.offsetMs - 400, 1800);
    const Match m = bestMatch(captured, reference, second.offsetMs - 400, 800);
    EXPECT_GT(m.score, 0.8);
    EXPECT_NEAR(m.startMs, second.offsetMs, 50);
}

TEST_F(RealMixer, TheEndOfASoundClosesTheDevice)
{
    captureTo("end");
    SdlMixer mixer;
    mixer.createAsset("song8", "Mysound8");
    int error = 0;
    const auto bytes = soundAssetBytes("Mysound8");
    OggOpusFile* f = op_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), &error);
    ASSERT_NE(f, nullptr);
    const int lengthMs = int(op_pcm_total(f, -1) / 48);
    op_free(f);
    mixer.startAtOffset("song8", lengthMs - 300);
    ASSERT_TRUE(deviceOpen());
    SDL_Event event;
    bool finished = false;
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!finished && std::chrono::steady_clock::now() < deadline) {
        if (SDL_WaitEventTimeout(&event, 100) && event.type == SdlMixer::musicFinishedEvent())
            finished = true;
    }
    ASSERT_TRUE(finished) << "no end-of-sound event within 5 s of a start 300 ms before the end";
    mixer.onMusicFinished();
    EXPECT_FALSE(deviceOpen());
}

}  // namespace
}  // namespace amud
