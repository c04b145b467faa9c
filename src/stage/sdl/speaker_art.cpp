#include "stage/sdl/speaker_art.h"

#include <algorithm>
#include <cmath>

namespace stage::sdl {

namespace {

constexpr Color kInk{255, 255, 255, 255};

// Signed distance to the segment from a to b, less half the line's thickness.
float lineDistance(float px, float py, float ax, float ay, float bx, float by, float half) {
    const float dx = bx - ax;
    const float dy = by - ay;
    const float t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(px - ax - t * dx, py - ay - t * dy) - half;
}

// Signed distance to the convex polygon of four corners in clockwise order (y down).
float quadDistance(float px, float py, const float (&x)[4], const float (&y)[4]) {
    float outside = -1e9f;
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        const float ex = x[j] - x[i];
        const float ey = y[j] - y[i];
        const float length = std::hypot(ex, ey);
        // Positive on the outer side of the edge.
        outside = std::max(outside, ((px - x[i]) * ey - (py - y[i]) * ex) / length);
    }
    return outside;
}

}  // namespace

Canvas drawSpeaker(int width, int height, bool silent) {
    Canvas picture(width, height);
    // The speaker stands in a square as large as fits, centred, so that a wide button keeps
    // it in proportion.
    const float side = static_cast<float>(std::min(width, height)) * 0.8f;
    const float left = (static_cast<float>(width) - side) / 2;
    const float top = (static_cast<float>(height) - side) / 2;
    const float cy = top + side / 2;
    const float line = std::max(1.5f, side * 0.08f);

    // Its box on the left, its cone opening to the right.
    const float boxLeft = left + side * 0.08f;
    const float boxRight = left + side * 0.3f;
    const float coneRight = left + side * 0.55f;
    const float boxHalf = side * 0.14f;
    const float coneHalf = side * 0.36f;
    const float coneX[4] = {boxRight - 0.5f, coneRight, coneRight, boxRight - 0.5f};
    const float coneY[4] = {cy - boxHalf, cy - coneHalf, cy + coneHalf, cy + boxHalf};
    auto speaker = [&](float px, float py) {
        const float box = std::max({boxLeft - px, px - boxRight, std::abs(py - cy) - boxHalf});
        return std::min(box, quadDistance(px, py, coneX, coneY));
    };
    // Two arcs of sound, centred in the cone, reaching 50 degrees above and below level.
    const float mouth = coneRight - side * 0.1f;
    auto waves = [&](float px, float py) {
        const float dx = px - mouth;
        const float dy = py - cy;
        const float r = std::hypot(dx, dy);
        const float ring =
            std::min(std::abs(r - side * 0.22f), std::abs(r - side * 0.4f)) - line / 2;
        return std::max(ring, std::abs(dy) * 0.643f - dx * 0.766f);
    };
    // The stroke from the top left to the bottom right, with a gap of the background around it
    // where it crosses the speaker, so that it reads at any size.
    const float ax = left + side * 0.04f;
    const float ay = top + side * 0.1f;
    const float bx = left + side * 0.96f;
    const float by = top + side * 0.9f;
    auto stroke = [&](float px, float py) {
        return lineDistance(px, py, ax, ay, bx, by, line / 2);
    };
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    if (silent) {
        picture.fillShape(0, 0, w, h, kInk, [&](float px, float py) {
            const float cut = std::max(speaker(px, py), line * 0.75f - stroke(px, py));
            return std::min(cut, stroke(px, py));
        });
    } else {
        picture.fillShape(0, 0, w, h, kInk, [&](float px, float py) {
            return std::min(speaker(px, py), waves(px, py));
        });
    }
    return picture;
}

}  // namespace stage::sdl
