#pragma once

#include <string>

#include <SDL.h>

#include "stage/stage.h"

namespace stage::sdl {

// Draws the stage as it stands into a PNG file of the stage's size, off-screen with SDL's
// software renderer: it needs no display and no SDL_Init. False, with the reason in `error`,
// when the picture cannot be drawn or written.
bool writeScreenshot(const stage::Stage& stage, const std::string& file, std::string& error);

// Writes the surface as an opaque PNG file, its alpha left out; false, with the reason in
// `error`, when it cannot.
bool savePng(SDL_Surface* surface, const std::string& file, std::string& error);

}  // namespace stage::sdl
