#pragma once

namespace stage {

// What a screen's design needs to know about the display besides its size in pixels.
struct Display {
    // Pixels per inch of the output; 160 when the system does not say (a phone's baseline).
    float dpi = 160;
    // Every text of the design is drawn this many times larger (large print is 1.3).
    float textScale = 1;
};

// The smallest side of anything a finger must hit: 7 mm, and never under 44 pixels.
inline float minimumTapSize(const Display& display) {
    const float sevenMillimetres = display.dpi * 7.0f / 25.4f;
    return sevenMillimetres > 44.0f ? sevenMillimetres : 44.0f;
}

}  // namespace stage
