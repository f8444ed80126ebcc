// SPDX-License-Identifier: MIT
// The small interfaces through which the core reaches the outside world. The
// real app wires them to SDL, SDL_mixer, standard error and the system clock;
// tests and amud-sim wire them to recorders and a date of their choosing.
// Nothing else of the platform is visible here.
#pragma once

#include "almanac/civil_date.hpp"

#include <string_view>

namespace amud {

// The sound mixer: one compressed sound at a time, started from an offset.
// Slot and asset names are the app's own ("song1", "Mysound1").
class Mixer {
public:
    virtual ~Mixer() = default;
    // Stops every sound at once; harmless when all is silent.
    virtual void silenceAll() = 0;
    // Puts a fresh object of the asset into the slot, dropping the old one. Plays nothing.
    virtual void createAsset(std::string_view slot, std::string_view asset) = 0;
    // Starts the slot's object at offsetMs and lets it play once to its end.
    virtual void startAtOffset(std::string_view slot, int offsetMs) = 0;
};

// One line of debug trace per call.
class TraceSink {
public:
    virtual ~TraceSink() = default;
    virtual void trace(std::string_view line) = 0;
};

// The application lifecycle; quit() ends the app at once.
class Lifecycle {
public:
    virtual ~Lifecycle() = default;
    virtual void quit() = 0;
};

// Today's date in Iraq's time (UTC+3), as the platform knows it: the core never
// reads the clock. Asked each time an answer depends on the day.
class DateSource {
public:
    virtual ~DateSource() = default;
    virtual almanac::CivilDate today() = 0;
};

struct Services {
    Mixer& mixer;
    TraceSink& trace;
    Lifecycle& lifecycle;
    // None: what depends on the day is left unsaid.
    DateSource* dates = nullptr;
};

}  // namespace amud
