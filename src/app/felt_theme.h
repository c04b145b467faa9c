#pragma once

#include <cstdint>

#include "stage/geometry.h"

namespace stage {
class Stage;
}

// The colour of the table's felt, for every screen: the green cloth, a dark one, or the dark
// one where the device asks for dark colours (a browser's prefers-color-scheme) and the green
// elsewhere.
enum class FeltTheme : std::uint8_t { Green, Dark, Device };

// What the felt's light is tinted by: white leaves the green cloth as it is; the dark cloth is
// the same green at under half its light, so that every text on it, all light, reads better.
stage::Color feltTint(FeltTheme theme, bool deviceDark);

// Every felt of the stage drawn in this tint.
void tintFelt(stage::Stage& stage, stage::Color tint);
