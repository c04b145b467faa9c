#pragma once

#include <string>
#include <vector>

#include <SDL.h>

#include "stage/stage.h"

namespace stage::sdl {

// The picture files are made in memory and written by the caller: libpng's own file writer
// removes its target when a write fails, which may be a file or a device that was not ours.

// Draws the stage as it stands into a PNG picture of the stage's size, off-screen with SDL's
// software renderer: it needs no display and no SDL_Init. False, with the reason in `error`,
// when the picture cannot be drawn.
bool drawScreenshot(const stage::Stage& stage, std::vector<unsigned char>& png, std::string& error);

// The surface as an opaque PNG picture, its alpha left out; false, with the reason in `error`,
// when it cannot be encoded.
bool encodePng(SDL_Surface* surface, std::vector<unsigned char>& png, std::string& error);

}  // namespace stage::sdl
