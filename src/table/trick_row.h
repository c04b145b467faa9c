#pragma once

#include "stage/geometry.h"

// Where a seat lays its card in the trick row across the middle of a landscape table, `step`
// of 800 parts of the screen's width from its centre; integer arithmetic, truncating.
inline stage::Vec2 trickRowSpot(int scrW, int scrH, int step) {
    return {static_cast<float>((scrW * step) / 800 + scrW / 2), static_cast<float>(scrH / 2)};
}
