// SPDX-License-Identifier: MIT
// The embedded recordings against the tables that seek into them: at every
// track row's offset its part's recording has a chime, at every recitation
// page's offset the prayer's part begins, each after a second of nothing but
// room tone. The bytes are the ones linked into the app, decoded with
// opusfile (not through the app's mixer), so a recording made from stale
// offsets, embedded under the wrong name, or cut short shows up here.
#include "app/page_action.hpp"
#include "audio/seek_table.hpp"
#include "app/sound_model.hpp"
#include "content/sound_assets.hpp"

#include <gtest/gtest.h>
#include <opusfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace amud {
namespace {

constexpr int samplesPerMs = 48;         // opusfile always decodes at 48 kHz
constexpr int windowMs = 20;             // loudness is measured over 20 ms ...
constexpr int stepMs = 5;                // ... every 5 ms
// Room tone measures about 60 RMS over 20 ms; a chime, a tick or the first
// syllable of speech several hundred to thousands.
constexpr double markLevel = 300;
constexpr double roomToneFloor = 15;     // quieter than this counts as digital silence
// The codec smears a sharp onset a few milliseconds ahead of itself.
constexpr int preEchoMs = 10;
constexpr int onsetToleranceMs = 100;

struct OpusCloser {
    void operator()(OggOpusFile* f) const { op_free(f); }
};
using OpusFile = std::unique_ptr<OggOpusFile, OpusCloser>;

OpusFile openAsset(std::string_view asset)
{
    const auto bytes = soundAssetBytes(asset);
    int error = 0;
    OpusFile f(op_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), &error));
    EXPECT_TRUE(f) << asset << ": opusfile cannot open the embedded bytes (error " << error << ")";
    return f;
}

std::int64_t lengthMs(OggOpusFile* f)
{
    return op_pcm_total(f, -1) / samplesPerMs;
}

// Mono samples from fromMs (clamped at 0) to toMs.
std::vector<float> decode(OggOpusFile* f, std::int64_t fromMs, std::int64_t toMs)
{
    fromMs = std::max<std::int64_t>(fromMs, 0);
    std::vector<float> out;
    if (op_pcm_seek(f, fromMs * samplesPerMs) != 0)
        return out;
    const auto wanted = static_cast<std::size_t>((toMs - fromMs) * samplesPerMs);
    std::vector<float> buffer(5760 * 2);
    while (out.size() < wanted) {
        const int n = op_read_float(f, buffer.data(), static_cast<int>(buffer.size()), nullptr);
        if (n <= 0)
            break;
        const int channels = op_channel_count(f, -1);
        for (int i = 0; i < n; ++i)
            out.push_back(buffer[static_cast<std::size_t>(i * channels)] * 32768.0f);
    }
    out.resize(std::min(out.size(), wanted));
    return out;
}

// The RMS of the `ms` milliseconds starting at sample `at`.
double levelAt(const std::vector<float>& s, std::size_t at, int ms = windowMs)
{
    const std::size_t n = static_cast<std::size_t>(ms * samplesPerMs);
    double sum = 0;
    for (std::size_t i = at; i < at + n && i < s.size(); ++i)
        sum += double(s[i]) * s[i];
    return std::sqrt(sum / n);
}

struct Mark {
    std::optional<int> onsetMs;  // relative to the expected place; empty when none came
    double loudestBeforeMs = 0;   // the loudest 20 ms in the second before
    double quietestBeforeMs = 0;  // the quietest 20 ms in the second before
    bool hasSecondBefore = false;
};

// Looks for the mark expected at atMs: the second before it and the first
// loud 20 ms from just before it up to well after it.
Mark markAt(OggOpusFile* f, std::int64_t atMs)
{
    const std::int64_t fromMs = std::max<std::int64_t>(atMs - 1000, 0);
    const auto s = decode(f, fromMs, atMs + onsetToleranceMs + 200);
    Mark m;
    const auto at = static_cast<std::size_t>((atMs - fromMs) * samplesPerMs);
    const std::size_t step = stepMs * samplesPerMs;
    const std::size_t window = windowMs * samplesPerMs;
    m.hasSecondBefore = atMs >= 1000;
    m.quietestBeforeMs = 1e9;
    for (std::size_t i = 0; i + window + preEchoMs * samplesPerMs <= at; i += step) {
        const double level = levelAt(s, i);
        m.loudestBeforeMs = std::max(m.loudestBeforeMs, level);
        m.quietestBeforeMs = std::min(m.quietestBeforeMs, level);
    }
    const std::size_t first = at >= preEchoMs * samplesPerMs ? at - preEchoMs * samplesPerMs : 0;
    for (std::size_t i = first; i + window <= s.size(); i += step) {
        if (levelAt(s, i) > markLevel) {
            // The window is loud; its first loud 5 ms is the onset.
            std::size_t j = i;
            while (j + step < i + window && levelAt(s, j, stepMs) <= markLevel)
                j += step;
            m.onsetMs = static_cast<int>((static_cast<std::int64_t>(j) - static_cast<std::int64_t>(at)) / samplesPerMs);
            break;
        }
    }
    return m;
}

void expectMarkAt(OggOpusFile* f, std::int64_t atMs)
{
    const Mark m = markAt(f, atMs);
    ASSERT_TRUE(m.onsetMs) << "nothing starts within " << onsetToleranceMs << " ms of " << atMs << " ms";
    EXPECT_GE(*m.onsetMs, -preEchoMs) << "the mark at " << atMs << " ms starts early";
    EXPECT_LE(*m.onsetMs, onsetToleranceMs) << "the mark at " << atMs << " ms starts late";
    if (m.hasSecondBefore) {
        EXPECT_LE(m.loudestBeforeMs, markLevel) << "more than room tone in the second before " << atMs << " ms";
        EXPECT_GE(m.quietestBeforeMs, roomToneFloor) << "digital silence in the second before " << atMs << " ms";
    }
}

TEST(Recordings, EveryTrackRowSeeksToItsChime)
{
    for (const SoundSlot slot : allSoundSlots) {
        if (slot == SoundSlot::Song8)
            continue;
        const auto asset = assetName(slot);
        OpusFile f = openAsset(asset);
        ASSERT_TRUE(f);
        EXPECT_EQ(op_channel_count(f.get(), -1), 1) << asset;
        int last = 0;
        for (const TrackRow& row : seekTable()) {
            if (row.slot != slot)
                continue;
            SCOPED_TRACE(std::string(asset) + " row " + std::string(row.playButton));
            expectMarkAt(f.get(), row.offsetMs);
            last = row.offsetMs;
        }
        // A part ends a few minutes after its last track starts, so the last
        // row plays long enough to be told from a seek past the end.
        EXPECT_GE(lengthMs(f.get()), last + 120000) << asset;
        EXPECT_LE(lengthMs(f.get()), last + 600000) << asset;
    }
}

TEST(Recordings, EveryMinuteOfATrackIsMarked)
{
    // A tick and "minute N" every 60 s after a track starts, as long as the mark
    // (about 2 s of speech) still ends well before the next track.
    for (const SoundSlot slot : allSoundSlots) {
        if (slot == SoundSlot::Song8)
            continue;
        OpusFile f = openAsset(assetName(slot));
        ASSERT_TRUE(f);
        const std::int64_t length = lengthMs(f.get());
        std::vector<int> offsets;
        for (const TrackRow& row : seekTable())
            if (row.slot == slot)
                offsets.push_back(row.offsetMs);
        for (std::size_t i = 0; i < offsets.size(); ++i) {
            const std::int64_t next = i + 1 < offsets.size() ? offsets[i + 1] : length;
            for (std::int64_t at = offsets[i] + 60000; at + 4000 <= next; at += 60000) {
                SCOPED_TRACE(std::string(assetName(slot)) + " at " + std::to_string(at) + " ms");
                expectMarkAt(f.get(), at);
            }
        }
    }
}

TEST(Recordings, EveryRecitationPageSeeksToTheStartOfItsPart)
{
    OpusFile f = openAsset(assetName(SoundSlot::Song8));
    ASSERT_TRUE(f);
    EXPECT_EQ(op_channel_count(f.get(), -1), 1);
    int last = 0;
    for (int page = 73; page <= 79; ++page) {
        const int offset = pageAction(page).offsetMs;
        SCOPED_TRACE("page " + std::to_string(page) + " at " + std::to_string(offset) + " ms");
        ASSERT_GT(offset, last);
        expectMarkAt(f.get(), offset);
        last = offset;
    }
    // The last part is heard to its end, and the recording goes on a while after.
    EXPECT_GE(lengthMs(f.get()), last + 60000);
}

TEST(Recordings, FitTheBudget)
{
    std::size_t total = 0;
    for (const SoundSlot slot : allSoundSlots) {
        const auto asset = assetName(slot);
        const auto bytes = soundAssetBytes(asset);
        total += bytes.size();
        OpusFile f = openAsset(asset);
        ASSERT_TRUE(f);
        const double kbps = bytes.size() * 8.0 / lengthMs(f.get());
        EXPECT_LE(kbps, 16.0) << asset;
        EXPECT_GE(kbps, 4.0) << asset << " is suspiciously small for its length";
    }
    EXPECT_LE(total, 25u * 1000 * 1000);
}

}  // namespace
}  // namespace amud
