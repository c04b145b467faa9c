#pragma once

#include <algorithm>

namespace stage {

// What a screen's design needs to know about the display besides its size in pixels. Designs
// lay out in points, a phone's CSS pixel: a point is `pixelRatio` pixels of the output.
struct Display {
    // Pixels per inch of the output; 160 when the system does not say (a phone's baseline).
    float dpi = 160;
    // Output pixels per layout point: a page's devicePixelRatio, a window's pixels over its
    // size in the system's points, or what --pixel-ratio asks for. Never below 1 on a desktop,
    // where a point is at least a pixel.
    float pixelRatio = 1;
    // Every text of the design is drawn this many times larger (large print is 1.3).
    float textScale = 1;
};

// The smallest side of anything a finger must hit, in pixels: 44 points, and at least 7 mm
// where the display's density is known.
inline float minimumTapSize(const Display& display) {
    const float sevenMillimetres = display.dpi * 7.0f / 25.4f;
    return std::max(sevenMillimetres, 44.0f * display.pixelRatio);
}

}  // namespace stage
