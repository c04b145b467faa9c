#pragma once

#include "stage/geometry.h"

// A panel is hidden by parking it off-screen: the dimming layer at kDarkParked, every other
// object at kParked.
inline constexpr stage::Vec2 kParked{-1000, -1000};
inline constexpr stage::Vec2 kDarkParked{-2000, -2000};
