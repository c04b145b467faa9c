#include "stage/sdl/pacing.h"

namespace stage::sdl {

bool waitForEvent(SDL_Event& event, std::optional<int> ms) {
    if (!ms) {
        return SDL_WaitEvent(&event) != 0;
    }
    return *ms > 0 && SDL_WaitEventTimeout(&event, *ms) != 0;
}

void holdFrameRate(Uint64 lastPresent) {
    // With vsync the present has waited already, but some renderers report vsync and do not
    // wait.
    const Uint64 frame = SDL_GetPerformanceFrequency() / 60;
    const Uint64 spent = SDL_GetPerformanceCounter() - lastPresent;
    if (lastPresent != 0 && spent < frame) {
        SDL_Delay(static_cast<Uint32>((frame - spent) * 1000 / SDL_GetPerformanceFrequency()));
    }
}

}  // namespace stage::sdl
