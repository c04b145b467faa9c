#pragma once

#include <SDL.h>

#include <optional>

namespace stage::sdl {

// How the frames are paced, which is where the desktop and the browser differ most. On the
// desktop the frame loop owns its thread: it sleeps in SDL until input or the next wake-up, and
// caps itself at 60 frames a second. In the browser the page runs one step of the loop at each
// of its own frames (at most 60 a second, none while the page is hidden), and the main thread
// must never block: SDL's waits and delays would spin there, holding up the page.

// Waits for an event, for at most `ms` milliseconds when given, and takes it out into `event`:
// true when it did. In the browser it cannot block: it stops the page's frames until input or
// `ms` and returns false at once; the next step finds the input.
bool waitForEvent(SDL_Event& event, std::optional<int> ms);

// Holds the thread until a 60th of a second has passed since `lastPresent` (SDL's performance
// counter; 0 for none yet). In the browser the page's own frames cap the rate.
void holdFrameRate(Uint64 lastPresent);

}  // namespace stage::sdl
