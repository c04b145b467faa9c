#include "stage/sdl/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

namespace stage::sdl {

namespace {

Color unpack(std::uint32_t p) {
    return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
            static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)};
}

std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f);
}

}  // namespace

float roundedRectDistance(float px, float py, float x, float y, float w, float h, float radius) {
    radius = std::clamp(radius, 0.0f, std::min(w, h) / 2);
    const float qx = std::abs(px - (x + w / 2)) - (w / 2 - radius);
    const float qy = std::abs(py - (y + h / 2)) - (h / 2 - radius);
    // A square root rather than std::hypot, which guards against overflow at several times
    // the cost: this runs for every pixel at the rim of every card drawn.
    const float ox = std::max(qx, 0.0f);
    const float oy = std::max(qy, 0.0f);
    const float outside = std::sqrt(ox * ox + oy * oy);
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

Canvas::Canvas(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0) {}

Canvas Canvas::copyOf(SDL_Surface* surface) {
    if (surface == nullptr) {
        return Canvas(0, 0);
    }
    SurfacePtr argb(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) {
        throw std::runtime_error(std::string("could not convert a picture: ") + SDL_GetError());
    }
    Canvas canvas(argb->w, argb->h);
    SDL_LockSurface(argb.get());
    for (int y = 0; y < argb->h; ++y) {
        std::memcpy(&canvas.pixels_[static_cast<std::size_t>(y * argb->w)],
                    static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch,
                    static_cast<std::size_t>(argb->w) * 4);
    }
    SDL_UnlockSurface(argb.get());
    return canvas;
}

Color Canvas::at(int x, int y) const {
    return unpack(pixels_[static_cast<std::size_t>(y * width_ + x)]);
}

void Canvas::blend(int x, int y, Color c, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    if (coverage >= 1 && c.a == 255) {
        put(x, y, c);
        return;
    }
    const float sa = static_cast<float>(c.a) / 255 * std::clamp(coverage, 0.0f, 1.0f);
    if (sa <= 0) {
        return;
    }
    const Color d = at(x, y);
    const float da = static_cast<float>(d.a) / 255 * (1 - sa);
    const float oa = sa + da;
    auto mix = [&](std::uint8_t s, std::uint8_t t) {
        return toByte((static_cast<float>(s) * sa + static_cast<float>(t) * da) / oa);
    };
    put(x, y, {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), toByte(oa * 255)});
}

void Canvas::fillRoundedRect(float x, float y, float w, float h, float radius, Color c) {
    // Most of a card or a panel is the flat middle of a rounded rectangle, where every pixel is
    // covered whole; only the rim is worked out from the distance, so the picture is the same as
    // when every pixel was. Where the colour is see-through, a pixel laid over another becomes
    // what the same colour over the same pixel became: blended once for a run of them (the
    // empty canvas of a new picture, a row of the straight edge), where blending each took
    // most of the time of a see-through pill.
    radius = std::clamp(radius, 0.0f, std::min(w, h) / 2);
    const float reach = std::min(0.0f, radius - 0.5f);
    const float mx = x + w / 2;
    const float my = y + h / 2;
    const auto [left, top, right, bottom] = pixelsAround(x, y, w, h);
    const std::uint32_t packed = pack(c);
    const bool opaque = c.a == 255;
    std::uint32_t laidOn = 0;
    std::uint32_t laid = 0;
    float laidCoverage = -1;
    auto lay = [&](int col, int row, float coverage) {
        // Any coverage from none to whole blends as its nearest end would.
        coverage = std::clamp(coverage, 0.0f, 1.0f);
        std::uint32_t& pixel =
            pixels_[static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) +
                    static_cast<std::size_t>(col)];
        if (coverage == laidCoverage && pixel == laidOn) {
            pixel = laid;
            return;
        }
        laidOn = pixel;
        laidCoverage = coverage;
        blend(col, row, c, coverage);
        laid = pixel;
    };
    for (int row = top; row < bottom; ++row) {
        const float cy = static_cast<float>(row) + 0.5f;
        const float qy = std::abs(cy - my) - (h / 2 - radius);
        int fullFrom = right;
        int fullTo = right;
        if (qy <= reach) {
            // The pixels whose centres lie within w / 2 - radius + reach of the middle.
            const float half = w / 2 - radius + reach;
            fullFrom = std::max(left, static_cast<int>(std::ceil(mx - half - 0.5f)));
            fullTo = std::min(right, static_cast<int>(std::floor(mx + half - 0.5f)) + 1);
            fullTo = std::max(fullFrom, fullTo);
        }
        for (int col = left; col < right; ++col) {
            if (col == fullFrom && fullTo > fullFrom) {
                if (opaque) {
                    std::fill_n(
                        &pixels_[static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) +
                                 static_cast<std::size_t>(col)],
                        fullTo - fullFrom, packed);
                } else {
                    for (int full = fullFrom; full < fullTo; ++full) {
                        lay(full, row, 1);
                    }
                }
                col = fullTo - 1;
                continue;
            }
            const float d =
                roundedRectDistance(static_cast<float>(col) + 0.5f, cy, x, y, w, h, radius);
            lay(col, row, 0.5f - d);
        }
    }
}

void Canvas::strokeRoundedRect(float x, float y, float w, float h, float radius, float thickness,
                               Color c) {
    const float half = thickness / 2;
    radius = std::clamp(radius, 0.0f, std::min(w, h) / 2);
    // Pixels whose centres lie deeper inside than the line's width and half a pixel are not
    // touched by it: the rows of the middle pass over them, as the fill passes over the rim.
    const float reach = std::min(0.0f, radius - thickness - 0.5f);
    const float mx = x + w / 2;
    const float my = y + h / 2;
    const auto [left, top, right, bottom] = pixelsAround(x, y, w, h);
    for (int row = top; row < bottom; ++row) {
        const float cy = static_cast<float>(row) + 0.5f;
        int skipFrom = right;
        int skipTo = right;
        if (std::abs(cy - my) - (h / 2 - radius) <= reach) {
            const float inner = w / 2 - radius + reach;
            skipFrom = std::max(left, static_cast<int>(std::ceil(mx - inner - 0.5f)));
            skipTo = std::max(skipFrom,
                              std::min(right, static_cast<int>(std::floor(mx + inner - 0.5f)) + 1));
        }
        for (int col = left; col < right; ++col) {
            if (col == skipFrom && skipTo > skipFrom) {
                col = skipTo - 1;
                continue;
            }
            const float d =
                roundedRectDistance(static_cast<float>(col) + 0.5f, cy, x, y, w, h, radius);
            blend(col, row, c, 0.5f - (std::abs(d + half) - half));
        }
    }
}

void Canvas::fillEllipse(float cx, float cy, float rx, float ry, Color c) {
    const float small = std::min(rx, ry);
    cover(
        cx - rx, cy - ry, cx + rx, cy + ry, [c](int, int) { return c; },
        [&](float px, float py) {
            // Scaled to the short radius, exact for a circle and close enough for a mild ellipse.
            return (std::hypot((px - cx) / rx, (py - cy) / ry) - 1) * small;
        });
}

void Canvas::draw(const Canvas& picture, int x, int y) {
    for (int py = 0; py < picture.height_; ++py) {
        for (int px = 0; px < picture.width_; ++px) {
            const std::uint32_t p =
                picture.pixels_[static_cast<std::size_t>(py * picture.width_ + px)];
            // Most of a picture laid over a card is empty: nothing to blend there.
            if ((p >> 24) != 0) {
                blend(x + px, y + py, unpack(p), 1);
            }
        }
    }
}

void Canvas::drawCentred(const Canvas& picture, float cx, float cy) {
    draw(picture, static_cast<int>(std::lround(cx - static_cast<float>(picture.width_) / 2)),
         static_cast<int>(std::lround(cy - static_cast<float>(picture.height_) / 2)));
}

Canvas Canvas::rotated180() const {
    Canvas turned(width_, height_);
    std::reverse_copy(pixels_.begin(), pixels_.end(), turned.pixels_.begin());
    return turned;
}

Canvas Canvas::narrowed(int width) const {
    Canvas thin(width, height_);
    if (width <= 0 || width_ == 0) {
        return thin;
    }
    const float step = static_cast<float>(width_) / static_cast<float>(width);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width; ++x) {
            const float from = static_cast<float>(x) * step;
            const float to = from + step;
            // Averaged with alpha as weight, so that transparent pixels lend no colour.
            float a = 0, r = 0, g = 0, b = 0;
            for (int sx = static_cast<int>(from); sx < width_ && static_cast<float>(sx) < to;
                 ++sx) {
                const float share = std::min(to, static_cast<float>(sx + 1)) -
                                    std::max(from, static_cast<float>(sx));
                const Color c = at(sx, y);
                const float weight = share * static_cast<float>(c.a);
                a += weight;
                r += weight * static_cast<float>(c.r);
                g += weight * static_cast<float>(c.g);
                b += weight * static_cast<float>(c.b);
            }
            if (a > 0) {
                thin.put(x, y, {toByte(r / a), toByte(g / a), toByte(b / a), toByte(a / step)});
            }
        }
    }
    return thin;
}

Canvas Canvas::cropped() const {
    int left = width_, top = height_, right = -1, bottom = -1;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y).a != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return Canvas(0, 0);
    }
    Canvas part(right - left + 1, bottom - top + 1);
    for (int y = 0; y < part.height_; ++y) {
        for (int x = 0; x < part.width_; ++x) {
            part.put(x, y, at(left + x, top + y));
        }
    }
    return part;
}

SDL_Texture* Canvas::toTexture(SDL_Renderer* renderer) const {
    // Straight from the pixels into the texture: by way of a surface, a screen-sized picture
    // would be copied once more and held twice.
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, width_, height_);
    if (texture == nullptr ||
        SDL_UpdateTexture(texture, nullptr, pixels_.data(), width_ * 4) != 0) {
        const std::string error = SDL_GetError();
        SDL_DestroyTexture(texture);
        throw std::runtime_error("could not make a texture: " + error);
    }
    return texture;
}

}  // namespace stage::sdl
