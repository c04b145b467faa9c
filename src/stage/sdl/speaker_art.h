#pragma once

#include "stage/sdl/canvas.h"

namespace stage::sdl {

// The sound button's picture, white on transparent to be tinted: a speaker giving out two
// waves, or, for a silent game, the same speaker without them and struck through from corner
// to corner.
Canvas drawSpeaker(int width, int height, bool silent);

}  // namespace stage::sdl
