#include <gtest/gtest.h>

#include <cstdint>

#include "stage/sdl/canvas.h"

namespace {

using stage::Color;
using stage::sdl::Canvas;

// The filled rounded rectangle takes short cuts through its middle and along runs of pixels
// that look alike; the painted one works out every pixel from its distance to the edge. Both
// must give the same picture, over an empty canvas and over one already drawn on.
TEST(Canvas, AFilledRoundedRectangleIsEveryPixelWorkedOutAlone) {
    struct Case {
        const char* what;
        float x, y, w, h, radius;
        Color colour;
    };
    const Case cases[] = {
        {"an opaque button", 0, 0, 120, 44, 12, {90, 100, 120, 255}},
        {"a see-through pill", 0, 0, 166, 23, 11.5f, {20, 40, 30, 200}},
        {"a see-through panel off the pixel grid",
         3.3f,
         2.6f,
         101.4f,
         57.2f,
         9.5f,
         {200, 100, 50, 110}},
        {"see-through square corners", 1, 1, 60, 30, 0, {0, 0, 0, 128}},
        {"a corner smaller than half a pixel", 0.5f, 0.5f, 40, 20, 0.3f, {250, 250, 250, 77}},
        {"corners too large for the sides", 0, 0, 50, 30, 40, {10, 200, 10, 254}},
        {"beyond the canvas", -10, -6, 140, 80, 20, {255, 255, 255, 160}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool drawnOn : {false, true}) {
            SCOPED_TRACE(drawnOn ? "over a drawing" : "over nothing");
            Canvas filled(130, 70);
            Canvas painted(130, 70);
            if (drawnOn) {
                // Stripes of two colours, one of them see-through, under the shape.
                for (int x = 0; x < 130; x += 7) {
                    const Color stripe =
                        x % 14 == 0 ? Color{250, 20, 20, 255} : Color{20, 20, 250, 90};
                    filled.fillRoundedRect(static_cast<float>(x), 0, 5, 70, 0, stripe);
                    painted.fillRoundedRect(static_cast<float>(x), 0, 5, 70, 0, stripe);
                }
            }
            filled.fillRoundedRect(c.x, c.y, c.w, c.h, c.radius, c.colour);
            const Color colour = c.colour;
            painted.paintRoundedRect(c.x, c.y, c.w, c.h, c.radius,
                                     [colour](int, int) { return colour; });
            int differing = 0;
            for (int y = 0; y < 70; ++y) {
                for (int x = 0; x < 130; ++x) {
                    differing += filled.at(x, y) == painted.at(x, y) ? 0 : 1;
                }
            }
            EXPECT_EQ(differing, 0);
        }
    }
}

}  // namespace
