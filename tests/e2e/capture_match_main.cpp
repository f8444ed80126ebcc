// SPDX-License-Identifier: MIT
// amud-capture-match CAPTURE FREQUENCY CHANNELS OPUS_FILE OFFSET_MS: whether a
// capture of SDL's disk audio driver is the recording from OFFSET_MS (within
// 50 ms, with a correlation above 0.8). Prints "match START_MS SCORE" and
// exits 0 when it is, 1 when not, 2 on bad arguments. The window test uses it.
#include "tests/e2e/capture_match.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: amud-capture-match CAPTURE FREQUENCY CHANNELS OPUS_FILE OFFSET_MS\n");
        return 2;
    }
    const int offsetMs = std::atoi(argv[5]);
    const auto capture = amud::testing::readCapture(argv[1], std::atoi(argv[2]), std::atoi(argv[3]));
    std::string error;
    const auto m = amud::testing::matchCapture(capture, argv[4], offsetMs, error);
    if (!m) {
        std::fprintf(stderr, "amud-capture-match: %s\n", error.c_str());
        return 1;
    }
    std::printf("match %d %.3f\n", m->startMs, m->score);
    return (m->score > 0.8 && std::abs(m->startMs - offsetMs) <= 50) ? 0 : 1;
}
