// SPDX-License-Identifier: MIT
// The seam between the `amud` launcher and the app's module. The launcher links
// only SDL and reads the command line; it opens the window, shows a plain frame
// in the first page's letterbox colour, and only then loads the module (the
// core, the renderer, the mixer and every library they need) and calls its entry
// point, which runs the app in that window until it ends.
#pragma once

#include "almanac/civil_date.hpp"

#include <SDL.h>

#include <cstdint>
#include <optional>

namespace amud {

class FrameLog;

struct AppStart {
    SDL_Window* window = nullptr;          // open, showing the plain frame; the launcher closes it
    FrameLog* frameLog = nullptr;          // null: no frame log
    std::optional<almanac::CivilDate> today;   // the --today option, if given
    std::int64_t launchMicros = 0;         // the launcher's start, on the steady clock
    bool reportFirstFrame = false;         // AMUD_REPORT_FIRST_FRAME: say when the first page shows
};

// The module's file, in a directory of its own beside the launcher's: bin/amud
// loads libexec/amud/amud-app.so, in the build tree and in an install alike.
inline constexpr const char* appModuleRelativePath = "../libexec/amud/amud-app.so";

// The entry point's name and type; it returns the program's exit status.
inline constexpr const char* appEntryPointName = "amud_run_app";
using AppEntryPoint = int (*)(const AppStart& start);

}  // namespace amud
