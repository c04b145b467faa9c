#pragma once

#include <SDL.h>

namespace stage::sdl {

// The pixel format for a texture that is copied whole onto the renderer's window: the window's
// own where it has one a texture can take, which a CPU renderer copies row by row where it
// would otherwise convert every pixel; both formats lay out red, green and blue alike.
Uint32 windowTextureFormat(SDL_Renderer* renderer);

}  // namespace stage::sdl
