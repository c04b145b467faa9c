#include "stage/sdl/pacing.h"

namespace stage::sdl {

bool waitForEvent(SDL_Event& /*event*/, std::optional<int> /*ms*/) {
    return false;
}

void holdFrameRate(Uint64 /*lastPresent*/) {}

}  // namespace stage::sdl
