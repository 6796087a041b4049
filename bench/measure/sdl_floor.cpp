// The floor under the game's CPU figures: a bare SDL program on the same display that wakes
// on a 10 ms grid, as the play timer does, and does nothing else. With --present it also
// fills a small rectangle (the size of the time read-out) on each wake and puts just that
// rectangle on screen through the window surface, the way the game shows a changed display.
// Runs until it is sent SIGTERM or SIGINT (SDL turns them into a quit event).
#include <SDL.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    const bool present = argc > 1 && std::strcmp(argv[1], "--present") == 0;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "sdl_floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("sdl_floor", 40, 40, 320, 240, SDL_WINDOW_BORDERLESS);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface) {
        std::fprintf(stderr, "sdl_floor: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 40, 30, 20));
    SDL_UpdateWindowSurface(window);

    constexpr Uint64 kPeriod = 10;
    Uint64 due = SDL_GetTicks64() + kPeriod;
    unsigned wakes = 0;
    for (;;) {
        SDL_Event e;
        const Uint64 now = SDL_GetTicks64();
        const int wait = due > now ? int(due - now) : 0;
        if (wait > 0 ? SDL_WaitEventTimeout(&e, wait) : SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) break;
            continue;
        }
        const Uint64 woke = SDL_GetTicks64();
        if (woke < due) continue;
        due = due + kPeriod > woke ? due + kPeriod : woke + kPeriod;
        ++wakes;
        if (present) {
            SDL_Rect r{45, 214, 40, 14};
            const Uint8 v = (wakes & 1) ? 200 : 60;
            SDL_FillRect(surface, &r, SDL_MapRGB(surface->format, v, v, v));
            SDL_UpdateWindowSurfaceRects(window, &r, 1);
        }
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
