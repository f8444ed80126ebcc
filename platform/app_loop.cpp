// SPDX-License-Identifier: MIT
// The app's module: the app in the window the launcher opened (launcher.cpp).
// The loop reads like its description: wait for one event (or the next due
// frame while something animates), hand it to the core, enter the frames that
// are due, and paint if anything changed.
// With nothing animating it blocks in SDL_WaitEvent: no tick, no paint. While
// the look-ahead has rasters to make for what the next step can show, the wait
// is spent on its slices instead, until input comes or the work is done.
#include "app/button.hpp"
#include "app/stage.hpp"
#include "pages/page_content.hpp"
#include "platform/app_module.hpp"
#include "platform/frame_clock.hpp"
#include "platform/gesture.hpp"
#include "platform/key_map.hpp"
#include "platform/sdl_mixer.hpp"
#include "platform/start_clock.hpp"
#include "platform/system_dates.hpp"
#include "platform/window.hpp"
#include "render/frame_log.hpp"
#include "render/look_ahead.hpp"
#include "render/raster_memory.hpp"
#include "text/faces.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

namespace amud {

namespace {

// Work ahead comes in slices of about this much CPU time, and only while the
// next animated frame is more than minimumSlackMs away.
constexpr double sliceMs = 4;
constexpr int minimumSlackMs = 6;

class StderrTrace final : public TraceSink {
public:
    void trace(std::string_view line) override { std::fprintf(stderr, "%.*s\n", int(line.size()), line.data()); }
};

class SdlLifecycle final : public Lifecycle {
public:
    void quit() override { quitRequested = true; }
    bool quitRequested = false;
};

int run(const AppStart& start)
{
    keepRasterMemoryReturnable();
    // The private font set comes before anything else touches fontconfig.
    text::Faces::embedded();
    FrameLog* const frameLog = start.frameLog;
    SystemDates dates(start.today);
    {
        Window window(start.window);
        // For the start-up benchmark: when the first page showed, after the
        // launcher's plain frame.
        if (start.reportFirstFrame) {
            window.onFirstFramePresented = [launched = start.launchMicros] {
                reportStartMoment("first page painted", launched);
            };
        }
        SdlMixer mixer;
        StderrTrace trace;
        SdlLifecycle lifecycle;
        Stage stage(Services {mixer, trace, lifecycle, &dates});
        LookAhead lookAhead(window.renderer(), window.deviceScale());
        // The button a press went to, so that a tap (a release on it) is told to the look-ahead.
        std::string pressed;
        auto buttonPathAt = [&](Point p) {
            const Button* button = stage.buttonAt(p);
            return button ? pathOf(*button) : std::string();
        };
        GestureRecognizer gestures({
            .press =
                [&](Point p) {
                    pressed = buttonPathAt(p);
                    stage.pointerDown(p);
                },
            .move = [&](Point p) { stage.pointerMove(p); },
            .release =
                [&](Point p) {
                    if (!pressed.empty() && buttonPathAt(p) == pressed)
                        lookAhead.noteTap(pressed);
                    pressed.clear();
                    stage.pointerUp(p);
                },
            .cancel =
                [&] {
                    pressed.clear();
                    stage.pointerCancel();
                },
            .swipe = [&](int direction) { stage.swipe(direction); },
        });
        FrameClock clock;
        std::uint64_t ticks = 0;
        stage.start(buildPageContent);
        // The first frame's cost runs from the start of the process's work.
        window.paint(stage);
        std::uint64_t paintedRevision = stage.revision();
        if (frameLog)
            frameLog->framePainted(ticks, stage.pages().currentPage());
        window.setIcon();
        lookAhead.follow(stage);
        auto workStarts = [&] {
            if (frameLog)
                frameLog->workStarts(stage.revision() != paintedRevision);
        };

        bool running = true;
        while (running && !lifecycle.quitRequested) {
            const bool animating = stage.isAnimating();
            if (animating && !clock.isRunning())
                clock.start(nowMicros());
            if (!animating)
                clock.stop();
            const int wait = clock.millisUntilNextTick(nowMicros());
            SDL_Event e;
            bool got = false;
            if (lookAhead.hasWork() && (wait < 0 || wait > minimumSlackMs)) {
                // Work ahead while no input waits: in idle time, or in the slack
                // before the next animated frame; input ends the slice.
                got = SDL_PollEvent(&e) == 1;
                if (!got) {
                    lookAhead.work(wait < 0 ? sliceMs : std::min<double>(sliceMs, wait - minimumSlackMs), [] {
                        SDL_PumpEvents();
                        return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE;
                    });
                    continue;
                }
            } else {
                got = wait < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, wait);
            }
            if (got) {
                workStarts();
                switch (e.type) {
                case SDL_QUIT: running = false; break;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.button == SDL_BUTTON_LEFT)
                        gestures.down(window.toStage(e.button.x, e.button.y), stage.inputs().gestureMode);
                    break;
                case SDL_MOUSEMOTION: gestures.move(window.toStage(e.motion.x, e.motion.y)); break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.button == SDL_BUTTON_LEFT)
                        gestures.up(window.toStage(e.button.x, e.button.y));
                    break;
                case SDL_KEYDOWN:
                    if (e.key.keysym.sym == SDLK_F11)
                        window.toggleFullScreen();
                    else
                        stage.key(deviceKey(e.key.keysym.sym));
                    break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                        paintedRevision = stage.revision() - 1;
                        window.repaintWhole();
                    }
                    break;
                default:
                    if (e.type == SdlMixer::musicFinishedEvent())
                        mixer.onMusicFinished();
                    break;
                }
            }
            if (clock.isRunning()) {
                const int due = clock.takeDueTicks(nowMicros());
                if (due > 0)
                    workStarts();
                for (int left = due; left > 0 && !lifecycle.quitRequested; --left) {
                    stage.tick();
                    ++ticks;
                }
            }
            if (stage.revision() != paintedRevision && !lifecycle.quitRequested) {
                window.paint(stage);
                paintedRevision = stage.revision();
                if (frameLog)
                    frameLog->framePainted(ticks, stage.pages().currentPage());
                lookAhead.setDeviceScale(window.deviceScale());
                lookAhead.follow(stage);
            }
        }
    }
    return 0;
}

}  // namespace

}  // namespace amud

extern "C" __attribute__((visibility("default"))) int amud_run_app(const amud::AppStart& start)
{
    return amud::run(start);
}
