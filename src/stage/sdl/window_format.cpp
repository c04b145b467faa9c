/*
 * Keeps the window's own format only when that is exactly RGB888; a missing window or any other
 * format gives ARGB8888.
 */
#include "stage/sdl/window_format.h"

namespace stage::sdl {

Uint32 windowTextureFormat(SDL_Renderer* renderer) {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    return window != nullptr && SDL_GetWindowPixelFormat(window) == SDL_PIXELFORMAT_RGB888
               ? SDL_PIXELFORMAT_RGB888
               : SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace stage::sdl
