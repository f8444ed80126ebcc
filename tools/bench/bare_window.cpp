// SPDX-License-Identifier: MIT
// amud-bare-window: the least an SDL program can do to show a window, for the
// start-up figures to compare the app with: the same hints and the same
// software framebuffer as the app's window, the stage's size, one fill of the
// background colour and one present. It prints when the frame was presented, by
// the wall clock, then waits to be closed.
#include <SDL.h>

#include <chrono>
#include <cstdio>

int main(int, char**)
{
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "amud-bare-window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 480, 800,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface) {
        std::fprintf(stderr, "amud-bare-window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0x14, 0x18, 0x1f));
    SDL_UpdateWindowSurface(window);
    const auto wall = std::chrono::system_clock::now().time_since_epoch();
    std::fprintf(stderr, "amud-bare-window: first frame presented (at %lld µs of the wall clock)\n",
                 static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(wall).count()));
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
            SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0x14, 0x18, 0x1f));
            SDL_UpdateWindowSurface(window);
        }
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
