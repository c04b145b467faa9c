#pragma once

#include <cstdint>

namespace stage {

// A point or size in screen pixels. Positions have their origin at the bottom-left corner of the
// screen, x to the right and y upwards; the SDL back-end flips y when it draws.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    friend bool operator==(Color, Color) = default;
};

// The felt's cloth at the middle of its light, before any tint: the painter lights it from
// 0.66 (the corners) to 1.08 (the middle) of this.
inline constexpr Color kFeltCloth{30, 107, 58, 255};
inline constexpr float kFeltDarkest = 0.66f;
inline constexpr float kFeltBrightest = 1.08f;

}  // namespace stage
