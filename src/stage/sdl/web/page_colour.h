#pragma once

#include "stage/geometry.h"

// The page's own colour around the canvas (its unsafe edges, the browser's bar), kept the
// felt's. Only the browser's entry point asks.
namespace stage::sdl::browser {

void setPageColour(Color colour);

}  // namespace stage::sdl::browser
