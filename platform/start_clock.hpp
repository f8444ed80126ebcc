// SPDX-License-Identifier: MIT
// The steady clock the launcher and the app's loop share, and the start-up
// benchmark's report of a moment since the launch (with the wall clock too, so a
// script can count from the program's launch).
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>

namespace amud {

inline std::int64_t nowMicros()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// Writes "amud: WHAT after MS ms (at µs of the wall clock)" to standard error.
inline void reportStartMoment(const char* what, std::int64_t launchMicros)
{
    using namespace std::chrono;
    const auto wall = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    std::fprintf(stderr, "amud: %s after %.1f ms (at %lld µs of the wall clock)\n", what,
                 (nowMicros() - launchMicros) / 1000.0, static_cast<long long>(wall));
}

}  // namespace amud
