#pragma once

#include <vector>

#include <SDL.h>

#include "stage/sdl/paint_item.h"

namespace stage::sdl {

// The parts of the screen to draw again so that a target that shows the items `before` shows
// `now` exactly as if it were drawn afresh: disjoint rectangles, each of which, drawn on its
// own from the bottom up, gives its pixels as a whole drawing would. Pixels outside them are
// covered by the same items in the same order in both frames.
//
// Items are matched by their object, in drawing order: an item that changed, came, went or
// was drawn out of its order damages where it was and where it is. Every rectangle then takes
// in the whole of each picture that is not exact when clipped (drawsExactlyWhenClipped) and
// that it meets.
std::vector<SDL_Rect> damagedAreas(const std::vector<PaintItem>& before,
                                   const std::vector<PaintItem>& now);

}  // namespace stage::sdl
