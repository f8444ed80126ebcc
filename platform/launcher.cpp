// SPDX-License-Identifier: MIT
// amud: the launcher. It links SDL and little else, so that the window shows
// about as soon as any SDL window can: it reads the command line (--help,
// --version and a bad option answer without a window), opens the window, shows
// a plain frame in the first page's letterbox colour, and only then loads the
// app's module and hands it the window. Loading the module's libraries (Pango,
// cairo, librsvg, ICU, SDL_mixer...) alone costs some 20 ms, which the window no
// longer waits for.
#include "app/geometry.hpp"
#include "command_line/command_line.hpp"
#include "platform/app_module.hpp"
#include "platform/start_clock.hpp"
#include "platform/start_letterbox.hpp"
#include "render/frame_log.hpp"

#include <SDL.h>
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace amud {

namespace {

const std::int64_t launchMicros = nowMicros();

void setHints()
{
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
#ifndef __ANDROID__
    // The desktop's own framebuffer (X11 shared memory): a GPU-backed one
    // costs some 80 ms and 90 MB before the first frame.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
#endif
}

// The window at the stage's size, showing nothing but the first page's
// letterbox colour, which is what the first page shows around its stage.
SDL_Window* openWindowWithPlainFrame(bool report)
{
    SDL_Window* window = SDL_CreateWindow("عمود — Amud", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          int(stageWidth), int(stageHeight),
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        return nullptr;
    if (SDL_Surface* surface = SDL_GetWindowSurface(window)) {
        SDL_FillRect(surface, nullptr,
                     SDL_MapRGB(surface->format, (startLetterboxRgb >> 16) & 0xff, (startLetterboxRgb >> 8) & 0xff,
                                startLetterboxRgb & 0xff));
        SDL_UpdateWindowSurface(window);
    }
    // For the start-up benchmark: how long the first frame took to show.
    if (report)
        reportStartMoment("first frame presented", launchMicros);
    return window;
}

// Where the module is: found from the launcher's own file, never from the
// current directory or the library path; empty when the launcher's own
// directory is unknown.
std::string appModulePath()
{
    char* dir = SDL_GetBasePath();
    if (!dir)
        return {};
    const std::filesystem::path base = dir;
    SDL_free(dir);
    return (base / appModuleRelativePath).lexically_normal().string();
}

// Loads the module and runs the app in the window; a module that is missing or
// cannot be loaded is said, with its path and the loader's reason.
int runAppModule(const AppStart& start)
{
    const std::string path = appModulePath();
    if (path.empty()) {
        std::fprintf(stderr, "amud: cannot find the app's module: the launcher's own directory is unknown (%s)\n",
                     SDL_GetError());
        return 1;
    }
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        std::fprintf(stderr, "amud: cannot load the app's module %s: %s\n", path.c_str(), dlerror());
        return 1;
    }
    const auto entry = reinterpret_cast<AppEntryPoint>(dlsym(module, appEntryPointName));
    if (!entry) {
        std::fprintf(stderr, "amud: the app's module %s has no entry point %s: %s\n", path.c_str(),
                     appEntryPointName, dlerror());
        return 1;
    }
    // The module stays loaded to the end: its objects live until the process exits.
    return entry(start);
}

int run(AppStart start)
{
    setHints();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "amud: no display to open a window on (%s); drive the app headless with amud-sim\n",
                     SDL_GetError());
        return 1;
    }
    const char* report = std::getenv("AMUD_REPORT_FIRST_FRAME");
    start.reportFirstFrame = report && *report;
    start.window = openWindowWithPlainFrame(start.reportFirstFrame);
    if (!start.window) {
        std::fprintf(stderr, "amud: cannot open a window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    const int status = runAppModule(start);
    SDL_DestroyWindow(start.window);
    SDL_Quit();
    return status;
}

}  // namespace

}  // namespace amud

int main(int argc, char** argv)
{
    static const amud::cli::Program program {
        .name = "amud",
        .synopsis = "[OPTION]...",
        .summary = "Start Amud, the walkers' guide of the pillar road, in a window. Drag sideways\n"
                   "to swipe, click to tap; Escape is the Back key, F11 toggles full screen.",
        .options = "      --frame-log FILE  write one line per painted frame to FILE: 'frame TICK\n"
                   "                        page N cpu MS', MS the CPU time the frame took\n"
                   "      --today DATE      take DATE (YYYY-MM-DD) as today, for the road companion's\n"
                   "                        prayer times and dates (when not given, the system\n"
                   "                        clock's date in Iraq's time, UTC+3)\n",
        .maxOperands = 0,
    };
    int status = 0;
    const auto arguments = amud::cli::parse(program, argc, argv, status, {"--frame-log=", "--today="});
    if (!arguments)
        return status;
    amud::AppStart start;
    start.launchMicros = amud::launchMicros;
    if (const auto given = arguments->value("--today")) {
        start.today = amud::almanac::parseIsoDate(*given);
        if (!start.today) {
            std::fprintf(stderr, "amud: --today takes a real day written YYYY-MM-DD, got '%s'\n%s", given->c_str(),
                         amud::cli::usage(program).c_str());
            return 2;
        }
    }
    std::unique_ptr<amud::FrameLog> frameLog;
    if (const auto path = arguments->value("--frame-log")) {
        std::string error;
        frameLog = amud::FrameLog::open(*path, error);
        if (!frameLog) {
            std::fprintf(stderr, "amud: cannot write the frame log '%s': %s\n", path->c_str(), error.c_str());
            return 2;
        }
    }
    start.frameLog = frameLog.get();
    return amud::run(start);
}
