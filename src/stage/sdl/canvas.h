#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include <SDL.h>

#include "stage/geometry.h"

namespace stage::sdl {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A picture drawn on the CPU, in SDL's ARGB8888 with straight alpha, starting transparent.
// Coordinates are pixels from the top-left corner, y down, as in SDL; shapes are anti-aliased
// by the pixel's distance to their edge, which stays clean at the 24-pixel cards of small
// screens where supersampling would blur.
// Negative inside the rounded rectangle at (x, y) of size w x h, in pixels from its edge.
float roundedRectDistance(float px, float py, float x, float y, float w, float h, float radius);

class Canvas {
  public:
    Canvas(int width, int height);
    // A copy of any SDL surface, converted to ARGB8888; an empty canvas when there is none.
    static Canvas copyOf(SDL_Surface* surface);

    int width() const { return width_; }
    int height() const { return height_; }
    Color at(int x, int y) const;

    // Lays `c` over the pixel with `coverage` (0..1) of it covered.
    void blend(int x, int y, Color c, float coverage);
    void fillRoundedRect(float x, float y, float w, float h, float radius, Color c);
    // Fills the rounded rectangle with paint(x, y), a colour computed per pixel (a pattern).
    template <class Paint>
    void paintRoundedRect(float x, float y, float w, float h, float radius, Paint&& paint) {
        cover(x, y, x + w, y + h, paint,
              [&](float px, float py) { return roundedRectDistance(px, py, x, y, w, h, radius); });
    }
    // A line of `thickness` along the inside of the rounded rectangle's edge.
    void strokeRoundedRect(float x, float y, float w, float h, float radius, float thickness,
                           Color c);
    void fillEllipse(float cx, float cy, float rx, float ry, Color c);
    // Fills any shape within the box from (x0, y0) to (x1, y1), given by its signed distance
    // (negative inside, in pixels from its edge) at a point.
    template <class Distance>
    void fillShape(float x0, float y0, float x1, float y1, Color c, Distance&& signedDistance) {
        cover(
            x0, y0, x1, y1, [c](int, int) { return c; }, signedDistance);
    }
    // Lays `picture` over this one, its top-left corner at (x, y).
    void draw(const Canvas& picture, int x, int y);
    void drawCentred(const Canvas& picture, float cx, float cy);

    Canvas rotated180() const;
    // The picture squeezed to a narrower width, each new column the average of the columns it
    // covers.
    Canvas narrowed(int width) const;
    // The smallest part that holds every pixel that is not fully transparent.
    Canvas cropped() const;
    // A texture of `renderer` with these pixels; throws when SDL cannot make it.
    SDL_Texture* toTexture(SDL_Renderer* renderer) const;

  private:
    // The canvas's pixels that a shape of this box may touch, a pixel's margin around it.
    struct PixelBox {
        int left;
        int top;
        int right;  // one past, as `bottom`
        int bottom;
    };
    PixelBox pixelsAround(float x, float y, float w, float h) const {
        return {std::max(0, static_cast<int>(std::floor(x)) - 1),
                std::max(0, static_cast<int>(std::floor(y)) - 1),
                std::min(width_, static_cast<int>(std::ceil(x + w)) + 1),
                std::min(height_, static_cast<int>(std::ceil(y + h)) + 1)};
    }
    static std::uint32_t pack(Color c) {
        return (std::uint32_t{c.a} << 24) | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) |
               std::uint32_t{c.b};
    }
    void put(int x, int y, Color c) {
        pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                static_cast<std::size_t>(x)] = pack(c);
    }
    // Blends paint(x, y) over the box's pixels with the coverage that `signedDistance`
    // (negative inside the shape) gives at each pixel's centre.
    template <class Paint, class Distance>
    void cover(float x0, float y0, float x1, float y1, Paint&& paint, Distance&& signedDistance) {
        const int left = std::max(0, static_cast<int>(std::floor(x0)) - 1);
        const int top = std::max(0, static_cast<int>(std::floor(y0)) - 1);
        const int right = std::min(width_, static_cast<int>(std::ceil(x1)) + 1);
        const int bottom = std::min(height_, static_cast<int>(std::ceil(y1)) + 1);
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const float cx = static_cast<float>(x) + 0.5f;
                const float cy = static_cast<float>(y) + 0.5f;
                blend(x, y, paint(x, y), 0.5f - signedDistance(cx, cy));
            }
        }
    }

    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace stage::sdl
