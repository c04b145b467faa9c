// The least a window can cost: one picture, then asleep in SDL until it is closed. The game's
// start-up and its idle table are measured against it (bench/frame_costs.sh).
//
// usage: bare_wait [--exit-after-first-present] [SECONDS]
// --exit-after-first-present prints the wall-clock time of the present, as the game does.
// Without SECONDS it waits until the window is closed.

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

int main(int argc, char** argv) {
    bool exitAfterFirstPresent = false;
    double seconds = -1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--exit-after-first-present") == 0) {
            exitAfterFirstPresent = true;
        } else {
            seconds = std::atof(argv[i]);
        }
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_wait: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare_wait", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, 1280, 800, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (renderer == nullptr) {
        std::fprintf(stderr, "bare_wait: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 0, 96, 48, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (exitAfterFirstPresent) {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        std::printf("first frame presented at %lld.%06ld\n", static_cast<long long>(now.tv_sec),
                    now.tv_nsec / 1000);
    }
    const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(seconds * 1000);
    SDL_Event event{};
    while (!exitAfterFirstPresent && event.type != SDL_QUIT) {
        if (seconds < 0) {
            if (SDL_WaitEvent(&event) == 0) {
                break;
            }
        } else {
            const Uint64 now = SDL_GetTicks64();
            if (now >= end) {
                break;
            }
            SDL_WaitEventTimeout(&event, static_cast<int>(end - now));
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
