// SPDX-License-Identifier: MIT
// End to end through the real SDL_mixer backend and the embedded recordings,
// with SDL's disk audio driver writing what would reach the speaker to a file.
// The capture must match the recording decoded independently by opusdec at
// the row's offset (found by cross-correlation, within 50 ms), a silence must
// close the device at once, and the end of a sound must close it too. These
// wait in real time, but only for about a second of sound each.
#include "audio/seek_table.hpp"
#include "app/sound_model.hpp"
#include "content/sound_assets.hpp"
#include "platform/sdl_mixer.hpp"
#include "tests/e2e/capture_match.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <opusfile.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include <unistd.h>

namespace amud {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const TrackRow& row(std::string_view playButton)
{
    for (const TrackRow& r : seekTable())
        if (r.playButton == playButton)
            return r;
    ADD_FAILURE() << "no row " << playButton;
    return seekTable().front();
}

std::string assetFile(std::string_view asset)
{
    return std::string(AMUD_SOUNDS_DIR) + "/" + std::string(asset) + ".opus";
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

    // What the open device writes, read back once `file` is complete.
    struct Spec {
        int frequency = 0;
        int channels = 0;
    };
    static Spec openSpec()
    {
        Spec spec;
        Uint16 format = 0;
        EXPECT_NE(Mix_QuerySpec(&spec.frequency, &format, &spec.channels), 0) << "the device is not open";
        EXPECT_EQ(format, AUDIO_S16SYS);
        return spec;
    }

    static void expectCaptureFrom(const fs::path& file, Spec spec, std::string_view asset, int offsetMs)
    {
        std::string error;
        const auto m = testing::matchCapture(testing::readCapture(file, spec.frequency, spec.channels),
                                             assetFile(asset), offsetMs, error);
        ASSERT_TRUE(m) << error;
        EXPECT_GT(m->score, 0.8) << "the capture is not " << asset << " near " << offsetMs << " ms";
        EXPECT_NEAR(m->startMs, offsetMs, 50) << "the capture starts elsewhere in " << asset;
    }

    fs::path dir_;
};

// A deep row (59 minutes into an hour-long file) and a row at 1 ms.
class RealMixerRow : public RealMixer, public ::testing::WithParamInterface<const char*> {};

TEST_P(RealMixerRow, StartsWhereTheRowSeeksAndStopsAtOnce)
{
    const TrackRow& r = row(GetParam());
    const fs::path file = captureTo(GetParam());
    SdlMixer mixer;
    mixer.createAsset(slotName(r.slot), assetName(r.slot));
    mixer.startAtOffset(slotName(r.slot), r.offsetMs);
    const Spec spec = openSpec();
    std::this_thread::sleep_for(1200ms);
    mixer.silenceAll();
    EXPECT_FALSE(deviceOpen()) << "silence all leaves the device open";
    const auto atSilence = fs::file_size(file);
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(fs::file_size(file), atSilence) << "sound went on after silence all";
    expectCaptureFrom(file, spec, assetName(r.slot), r.offsetMs);
}

INSTANTIATE_TEST_SUITE_P(Rows, RealMixerRow, ::testing::Values("w14", "y1"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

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
    const auto secondStart = std::chrono::steady_clock::now();
    mixer.startAtOffset(slotName(second.slot), second.offsetMs);
    const int switchMs = int(std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::steady_clock::now() - secondStart).count());
    const Spec spec = openSpec();
    std::this_thread::sleep_for(1600ms);
    mixer.silenceAll();
    // The first sound plays while the second start loads and seeks (longer on
    // a loaded machine), and the device may mix a buffer or two more of it, so
    // the comparison skips that time and a quarter second: from there on it
    // must be the later sound alone, a quarter second past its offset.
    const int skipMs = switchMs + 250;
    std::string error;
    const auto m = testing::matchCapture(testing::readCapture(file, spec.frequency, spec.channels),
                                         assetFile(assetName(second.slot)), second.offsetMs, error, skipMs);
    ASSERT_TRUE(m) << error;
    EXPECT_GT(m->score, 0.8) << "after a second start the capture is not " << assetName(second.slot) << " alone";
    // At most a few device buffers of the first sound came before it.
    EXPECT_GE(m->startMs, second.offsetMs + 250 - 50);
    EXPECT_LE(m->startMs, second.offsetMs + 250 + 50);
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
