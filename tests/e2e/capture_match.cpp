// SPDX-License-Identifier: MIT
// The capture comparison of the end-to-end sound tests; see the header.
#include "tests/e2e/capture_match.hpp"

#include "base/files.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace amud::testing {

// Checks where a captured sound sits in a recording by reducing both to mono float samples at one
// rate and correlating them. matchCapture drives the steps: it trims and downsamples the capture,
// has opusdec decode a stretch of the recording around the expected place, and hands both to
// bestMatch. Positions travel in milliseconds and become sample counts at matchRate inside each
// step. A step that cannot deliver returns an empty vector, which matchCapture turns into an empty
// result with the error text set.
Capture readCapture(const std::string& path, int frequency, int channels)
{
    const std::string bytes = readWholeFile(path).value_or(std::string());
    Capture c;
    c.interleaved.resize(bytes.size() / 2);
    std::memcpy(c.interleaved.data(), bytes.data(), c.interleaved.size() * 2);
    c.frequency = frequency;
    c.channels = channels;
    return c;
}

std::vector<float> monoFromFirstSound(const Capture& c, int skipMs)
{
    std::vector<float> out;
    // A rate such as 44100 is no whole multiple of 16000 and gives an empty result, which
    // matchCapture then reports as too little sound.
    if (c.channels <= 0 || c.frequency % matchRate != 0)
        return out;
    std::size_t first = 0;
    while (first < c.interleaved.size() && c.interleaved[first] == 0)
        ++first;
    // The first non-zero sample may belong to the second channel; index 5 in stereo goes back to
    // 4, so that averaging starts on a whole frame.
    first -= first % std::size_t(c.channels);
    first += std::size_t(skipMs) * std::size_t(c.frequency) / 1000 * std::size_t(c.channels);
    // 48 kHz to 16 kHz by averaging each three frames of all channels.
    const std::size_t frame = std::size_t(c.channels) * std::size_t(c.frequency / matchRate);
    for (std::size_t i = first; i + frame <= c.interleaved.size(); i += frame) {
        float sum = 0;
        for (std::size_t k = 0; k < frame; ++k)
            sum += c.interleaved[i + k];
        out.push_back(sum / float(frame));
    }
    return out;
}

std::vector<float> decodeWithOpusdec(const std::string& opusFile, int fromMs, int lengthMs, std::string& error)
{
    const std::string command = "opusdec --quiet --no-dither --rate 16000 '" + opusFile + "' - 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    std::vector<float> out;
    if (!pipe) {
        error = "cannot run " + command;
        return out;
    }
    // An offset 59 minutes in is 3,540,000 ms; times 16000 that overflows a 32-bit int, hence long
    // before the multiplication.
    const long skip = long(fromMs) * matchRate / 1000;
    const long keep = long(lengthMs) * matchRate / 1000;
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
    // popen succeeds once the shell starts, so a missing opusdec or unreadable file is only
    // noticed here, as too few samples.
    if (long(out.size()) != keep) {
        error = "opusdec gave " + std::to_string(out.size()) + " of " + std::to_string(keep) + " samples of " +
                opusFile + " from " + std::to_string(fromMs) + " ms";
        out.clear();
    }
    return out;
}

Match bestMatch(const std::vector<float>& captured, const std::vector<float>& reference, int referenceFromMs,
                int compareMs)
{
    const std::size_t n = std::size_t(compareMs) * matchRate / 1000;
    Match best;
    if (captured.size() < n || reference.size() < n)
        return best;
    double capturedEnergy = 0;
    for (std::size_t i = 0; i < n; ++i)
        capturedEnergy += double(captured[i]) * captured[i];
    // Steps of 4 samples (0.25 ms) are fine enough for a 50 ms tolerance.
    for (std::size_t shift = 0; shift + n <= reference.size(); shift += 4) {
        double dot = 0, energy = 0;
        for (std::size_t i = 0; i < n; ++i) {
            dot += double(captured[i]) * reference[shift + i];
            energy += double(reference[shift + i]) * reference[shift + i];
        }
        // Dividing by both energies makes the score independent of volume; the small term keeps a
        // silent stretch from dividing by zero and scores it 0.
        const double score = dot / std::sqrt(capturedEnergy * energy + 1e-9);
        if (score > best.score) {
            best.score = score;
            best.startMs = referenceFromMs + int(shift * 1000 / matchRate);
        }
    }
    return best;
}

std::optional<Match> matchCapture(const Capture& capture, const std::string& opusFile, int offsetMs,
                                  std::string& error, int skipMs)
{
    constexpr int searchMs = 400;
    constexpr int compareMs = 800;
    const auto captured = monoFromFirstSound(capture, skipMs);
    offsetMs += skipMs;
    if (captured.size() < std::size_t(compareMs) * matchRate / 1000) {
        error = "the capture holds " + std::to_string(captured.size() * 1000 / matchRate) +
                " ms of sound, too little to compare";
        return std::nullopt;
    }
    const int from = std::max(0, offsetMs - searchMs);
    // The length is counted from the clamped start: offset 5000 decodes 1600 ms from 4600, offset
    // 1 decodes 1201 ms from 0. Either way the last shift lies 400 ms past the expected place.
    const auto reference = decodeWithOpusdec(opusFile, from, offsetMs - from + searchMs + compareMs, error);
    if (reference.empty())
        return std::nullopt;
    return bestMatch(captured, reference, from, compareMs);
}

}  // namespace amud::testing
