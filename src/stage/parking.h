#pragma once

#include "stage/geometry.h"

// A panel is hidden by parking it off-screen: the dimming layer at kDarkParked, every other
// object at kParked. Far enough that the largest panel on the largest screen (the score sheet
// at 7680 x 4320 is more than 4000 pixels tall) lies wholly off it.
inline constexpr stage::Vec2 kParked{-100000, -100000};
inline constexpr stage::Vec2 kDarkParked{-200000, -200000};
