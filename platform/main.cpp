// SPDX-License-Identifier: MIT
// amud: the app in a real window. The loop reads like its description: wait
// for one event (or the next due frame while something animates), hand it to
// the core, enter the frames that are due, and paint if anything changed.
// With nothing animating it blocks in SDL_WaitEvent: no tick, no paint.
#include "app/stage.hpp"
#include "platform/frame_clock.hpp"
#include "platform/gesture.hpp"
#include "platform/key_map.hpp"
#include "platform/sdl_mixer.hpp"
#include "render/renderer.hpp"

#include <SDL.h>
#include <cairo.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace amud {

namespace {

// Runs the app on one thread: SDL events pass through the gesture recogniser or the key map into
// the stage, and the stage is painted back into the window when its revision differs from the one
// last painted. Time enters from the steady clock here, and the frame clock turns it into due
// ticks and a wait. The stage asks to quit through a flag that the loop reads, so nothing is torn
// down inside a callback. SDL must be initialised before the window is opened, and the window must
// open successfully before anything is painted.
std::int64_t nowMicros()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

class StderrTrace final : public TraceSink {
public:
    // A string_view need not end in a null character, so the length goes along as the precision.
    void trace(std::string_view line) override { std::fprintf(stderr, "%.*s\n", int(line.size()), line.data()); }
};

class SdlLifecycle final : public Lifecycle {
public:
    void quit() override { quitRequested = true; }
    // Read by the loop condition, between catch-up ticks and before painting, so a quit during a
    // tick stops the remaining ticks and the paint.
    bool quitRequested = false;
};

// Owns the SDL window, its renderer and one streaming texture as large as the renderer's output in
// pixels, and maps pointer positions back to stage units.
class Window {
public:
    bool open()
    {
        window_ = SDL_CreateWindow("Amud", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(stageWidth),
                                   int(stageHeight), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_)
            return false;
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
        // With no renderer from the default choice, software rendering is tried before opening
        // counts as failed.
        if (!renderer_)
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        return renderer_ != nullptr;
    }

    ~Window()
    {
        // Released in reverse order of creation, since the texture belongs to the renderer and the
        // renderer to the window. Each may be null when opening stopped partway.
        if (texture_)
            SDL_DestroyTexture(texture_);
        if (renderer_)
            SDL_DestroyRenderer(renderer_);
        if (window_)
            SDL_DestroyWindow(window_);
    }

    void toggleFullScreen()
    {
        const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }

    // Window coordinates (as mouse events give them) to stage units.
    Point toStage(int x, int y) const
    {
        int ww = 0, wh = 0, pw = 0, ph = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        SDL_GetRendererOutputSize(renderer_, &pw, &ph);
        // On a high-density display the output has more pixels than the window has units: x = 100
        // in a window 400 wide with 800 output pixels gives px = 200. If the scaled stage is 600
        // pixels wide, the side bar is 100, leaving 100 / scale stage units. Points on the bars
        // fall outside the stage, negative at the left or top.
        const double px = ww > 0 ? x * double(pw) / ww : x;
        const double py = wh > 0 ? y * double(ph) / wh : y;
        const double scale = std::min(pw / stageWidth, ph / stageHeight);
        return {(px - (pw - stageWidth * scale) / 2) / scale, (py - (ph - stageHeight * scale) / 2) / scale};
    }

    void paint(const Stage& stage)
    {
        int pw = 0, ph = 0;
        SDL_GetRendererOutputSize(renderer_, &pw, &ph);
        if (pw <= 0 || ph <= 0)
            return;
        // The texture must match the output pixel for pixel, so a resize replaces it; otherwise it
        // is reused from frame to frame.
        if (!texture_ || pw != textureWidth_ || ph != textureHeight_) {
            if (texture_)
                SDL_DestroyTexture(texture_);
            texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, pw, ph);
            textureWidth_ = pw;
            textureHeight_ = ph;
            if (!texture_)
                return;
        }
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0)
            return;
        // Cairo draws straight into the locked texture memory, using SDL's pitch as its stride.
        // RGB24 also takes 32 bits per pixel, with the top byte unused, so its colour bits line up
        // with ARGB8888. The surface only borrows the memory, so it is flushed and destroyed
        // before the texture is unlocked.
        cairo_surface_t* surface = cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels),
                                                                       CAIRO_FORMAT_RGB24, pw, ph, pitch);
        cairo_t* cr = cairo_create(surface);
        fitStageToSurface(cr, pw, ph);
        paintStage(cr, stage);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        cairo_surface_destroy(surface);
        SDL_UnlockTexture(texture_);
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
        if (!firstFramePresented_) {
            firstFramePresented_ = true;
            // A variable set to an empty string counts as not set.
            if (const char* report = std::getenv("AMUD_REPORT_FIRST_FRAME"); report && *report)
                std::fprintf(stderr, "amud: first frame presented\n");
        }
    }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
    bool firstFramePresented_ = false;
};

int run()
{
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // Touches arrive as mouse events, so the mouse cases in the loop serve fingers too; the mouse
    // makes no touch events in return.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "amud: no display to open a window on (%s); drive the app headless with amud-sim\n",
                     SDL_GetError());
        return 1;
    }
    // Audio is started apart from video so that a failure here costs only the sound.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        std::fprintf(stderr, "amud: no sound device (%s); the app runs silent\n", SDL_GetError());

    int status = 0;
    {
        Window window;
        if (!window.open()) {
            std::fprintf(stderr, "amud: cannot open a window: %s\n", SDL_GetError());
            SDL_Quit();
            return 1;
        }
        SdlMixer mixer;
        StderrTrace trace;
        SdlLifecycle lifecycle;
        Stage stage(Services {mixer, trace, lifecycle});
        // The callbacks hold references to the stage, which is declared first and so outlives the
        // recogniser.
        GestureRecognizer gestures({
            .press = [&](Point p) { stage.pointerDown(p); },
            .move = [&](Point p) { stage.pointerMove(p); },
            .release = [&](Point p) { stage.pointerUp(p); },
            .cancel = [&] { stage.pointerCancel(); },
            .swipe = [&](int direction) { stage.swipe(direction); },
        });
        FrameClock clock;
        stage.start();
        window.paint(stage);
        std::uint64_t paintedRevision = stage.revision();

        bool running = true;
        while (running && !lifecycle.quitRequested) {
            // Started only when not already running: a restart on each pass would move the origin
            // forward and put off the next tick. Stopping it when idle keeps the idle time from
            // being counted as overdue ticks.
            if (stage.isAnimating() && !clock.isRunning())
                clock.start(nowMicros());
            if (!stage.isAnimating())
                clock.stop();
            const int wait = clock.millisUntilNextTick(nowMicros());
            SDL_Event e;
            // A wait of -1 means the clock is stopped, so only an event can wake the loop; 0 means
            // a tick is due and the queue is just checked. A timeout leaves e unfilled, hence the
            // test of got.
            const bool got = wait < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, wait);
            if (got) {
                switch (e.type) {
                case SDL_QUIT: running = false; break;
                case SDL_MOUSEBUTTONDOWN:
                    // The gesture mode is taken at the press and holds until the next one, even if
                    // the page changes meanwhile.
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
                    if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                        paintedRevision = stage.revision() - 1;
                    break;
                default:
                    if (e.type == SdlMixer::musicFinishedEvent())
                        mixer.onMusicFinished();
                    break;
                }
            }
            if (clock.isRunning()) {
                // Runs after events as well as timeouts, so steady input cannot hold up the
                // animation. The count is taken once: 100 ms after the clock starts, the ticks at
                // 41,667 and 83,334 µs are due, so the stage steps twice and is painted at most
                // once.
                for (int due = clock.takeDueTicks(nowMicros()); due > 0 && !lifecycle.quitRequested; --due)
                    stage.tick();
            }
            if (stage.revision() != paintedRevision && !lifecycle.quitRequested) {
                window.paint(stage);
                paintedRevision = stage.revision();
            }
        }
    }
    SDL_Quit();
    return status;
}

}  // namespace

}  // namespace amud

int main()
{
    return amud::run();
}
