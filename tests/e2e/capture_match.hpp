// SPDX-License-Identifier: MIT
// Where in a recording a captured sound comes from: the capture that SDL's
// disk audio driver wrote is slid along the recording as opusdec decodes it
// (an independent decoder, not the app's mixer) and the best normalised
// cross-correlation wins. Both sides are compared as mono at 16 kHz, the
// recordings' own rate.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace amud::testing {

inline constexpr int matchRate = 16000;

struct Capture {
    std::vector<std::int16_t> interleaved;  // 16-bit samples as the device got them
    int frequency = 48000;
    int channels = 2;
};

// The whole file the disk driver wrote.
Capture readCapture(const std::string& path, int frequency, int channels);

// The capture as mono 16 kHz from its first sample that is not silence (the
// device writes silence until the sound begins), or from `skipMs` after it;
// empty when it has none.
std::vector<float> monoFromFirstSound(const Capture& capture, int skipMs = 0);

// `lengthMs` of the Opus file from `fromMs`, decoded by opusdec; empty (with
// `error` set) when opusdec fails or the file is shorter.
std::vector<float> decodeWithOpusdec(const std::string& opusFile, int fromMs, int lengthMs, std::string& error);

struct Match {
    int startMs = 0;    // where in the recording the captured sound begins
    double score = -1;  // normalised correlation there, 1 for identical
};

// Slides the first `compareMs` of `captured` along `reference` (which starts
// at `referenceFromMs` of its recording) and returns the best fit.
Match bestMatch(const std::vector<float>& captured, const std::vector<float>& reference, int referenceFromMs,
                int compareMs);

// Everything above for a capture expected to start at `offsetMs` of
// `opusFile`: searches 400 ms either side. With `skipMs`, the comparison
// starts that long after the capture's first sound, which is then expected at
// `offsetMs` + `skipMs` (and `startMs` is where that later part begins). Empty
// with `error` set when a step fails.
std::optional<Match> matchCapture(const Capture& capture, const std::string& opusFile, int offsetMs,
                                  std::string& error, int skipMs = 0);

}  // namespace amud::testing
