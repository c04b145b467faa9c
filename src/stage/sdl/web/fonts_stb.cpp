// The browser's texts, through stb_truetype: two TrueType faces are all the game reads, and
// FreeType's drivers for a dozen other formats would be a quarter of the page's code.

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "stage/sdl/fonts.h"
#include "stage/sdl/mapped_file.h"

namespace stage::sdl {

namespace {

// The next code point of UTF-8 text from `at`, which it moves past; U+FFFD for a broken one.
char32_t nextCodePoint(const std::string& text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    int more = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t c = more == 0 ? lead : lead & (0x3F >> more);
    for (; more > 0; --more) {
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) {
            return U'\uFFFD';
        }
        c = c << 6 | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    return c;
}

// One glyph's coverage at one size, where it stands from the pen at the baseline.
struct GlyphImage {
    int left = 0;
    int top = 0;  // negative above the baseline
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

}  // namespace

class Fonts::Faces {
  public:
    struct Face {
        explicit Face(const char* name) : file(fontFile(name)), bytes(file) {
            const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
            if (stbtt_InitFont(&info, data, stbtt_GetFontOffsetForIndex(data, 0)) == 0) {
                throw std::runtime_error("could not open font " + file + ": not a TrueType font");
            }
            stbtt_GetFontVMetrics(&info, &ascender, &descender, &lineGap);
        }
        std::string file;
        MappedFile bytes;
        stbtt_fontinfo info{};
        int ascender = 0;
        int descender = 0;
        int lineGap = 0;
    };

    Faces() : regular_("DejaVuSans.ttf"), bold_("DejaVuSans-Bold.ttf") {}

    Face& face(bool bold) { return bold ? bold_ : regular_; }

    // Rasterised once per face, size and glyph: a card's face asks for the same few glyphs at
    // a handful of sizes over and over while it fits them.
    const GlyphImage& glyph(bool bold, int px, float scale, int index) {
        const auto key = std::make_tuple(bold, px, index);
        if (auto it = glyphs_.find(key); it != glyphs_.end()) {
            return it->second;
        }
        // The game's texts use a few dozen glyphs at a few dozen sizes; a screen of sizes
        // never met again should not stay.
        constexpr std::size_t kManyGlyphs = 4096;
        if (glyphs_.size() > kManyGlyphs) {
            glyphs_.clear();
        }
        const stbtt_fontinfo& info = face(bold).info;
        GlyphImage image;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetGlyphBitmapBox(&info, index, scale, scale, &x0, &y0, &x1, &y1);
        image.left = x0;
        image.top = y0;
        image.width = std::max(0, x1 - x0);
        image.height = std::max(0, y1 - y0);
        image.coverage.resize(static_cast<std::size_t>(image.width) *
                              static_cast<std::size_t>(image.height));
        if (!image.coverage.empty()) {
            stbtt_MakeGlyphBitmap(&info, image.coverage.data(), image.width, image.height,
                                  image.width, scale, scale, index);
        }
        return glyphs_.emplace(key, std::move(image)).first->second;
    }

  private:
    Face regular_;
    Face bold_;
    std::map<std::tuple<bool, int, int>, GlyphImage> glyphs_;
};

namespace {

// Rounded up as FreeType rounds the scaled metrics of a face.
int ceilPixels(float v) {
    return static_cast<int>(std::ceil(v - 1e-4f));
}

// One line laid out: each glyph's pen position in whole pixels, and the line's box.
struct LaidLine {
    struct Placed {
        int index;
        int x;
    };
    std::vector<Placed> glyphs;
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
};

}  // namespace

Fonts::Fonts() : faces_(std::make_unique<Faces>()) {}

Fonts::~Fonts() = default;

SurfacePtr Fonts::render(const std::string& text, int px, bool bold, Color colour,
                         TextAlign align) {
    px = std::clamp(px, 1, kLargestFontPx);
    Faces::Face& face = faces_->face(bold);
    const stbtt_fontinfo& info = face.info;
    const float scale = stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(px));
    const int ascent = ceilPixels(static_cast<float>(face.ascender) * scale);
    const int height = ceilPixels(static_cast<float>(face.ascender - face.descender) * scale);
    const int lineSkip =
        ceilPixels(static_cast<float>(face.ascender - face.descender + face.lineGap) * scale);

    // As SDL_ttf lays a line out: the pen moves by the advance and the kerning in fractions of a
    // pixel and each glyph stands at the pen rounded to a whole pixel, so that its edges are
    // as sharp as the rasteriser made them.
    auto layOut = [&](const std::string& line) {
        LaidLine laid;
        laid.maxY = height;
        float pen = 0;
        float advance = 0;
        int previous = 0;
        for (std::size_t at = 0; at < line.size();) {
            const int index =
                stbtt_FindGlyphIndex(&info, static_cast<int>(nextCodePoint(line, at)));
            pen += advance;
            if (previous != 0 && index != 0) {
                pen +=
                    static_cast<float>(stbtt_GetGlyphKernAdvance(&info, previous, index)) * scale;
            }
            previous = index;
            int advanceWidth = 0;
            int bearing = 0;
            stbtt_GetGlyphHMetrics(&info, index, &advanceWidth, &bearing);
            advance = static_cast<float>(advanceWidth) * scale;
            const int x = static_cast<int>(std::lround(pen));
            const GlyphImage& image = faces_->glyph(bold, px, scale, index);
            laid.glyphs.push_back({index, x});
            if (image.width > 0) {
                laid.minX = std::min(laid.minX, x + image.left);
                laid.maxX = std::max(laid.maxX, x + image.left + image.width);
                laid.minY = std::min(laid.minY, ascent + image.top);
                laid.maxY = std::max(laid.maxY, ascent + image.top + image.height);
            }
        }
        // A line of spaces is as wide as its advances.
        laid.maxX = std::max(laid.maxX, static_cast<int>(std::floor(pen + advance)));
        return laid;
    };

    std::vector<LaidLine> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(layOut(text.substr(start, end - start)));
        if (end == text.size()) {
            break;
        }
        start = end + 1;
    }
    int width = 0;
    for (const LaidLine& line : lines) {
        width = std::max(width, line.maxX - line.minX);
    }
    const LaidLine& first = lines.front();
    const int rowHeight = lines.size() == 1 ? first.maxY - first.minY : std::max(height, lineSkip);
    const int surfaceHeight = rowHeight + lineSkip * static_cast<int>(lines.size() - 1);
    if (width <= 0) {
        throw std::runtime_error("could not draw the text '" + text + "': it has zero width");
    }
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, surfaceHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        throw std::runtime_error("could not draw the text '" + text + "': " + SDL_GetError());
    }
    // Transparent in the ink's own colour, so that a renderer's filtering at the edges blends
    // toward the ink rather than toward black.
    const std::uint32_t rgb =
        std::uint32_t{colour.r} << 16 | std::uint32_t{colour.g} << 8 | std::uint32_t{colour.b};
    auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
    const int stride = surface->pitch / 4;
    std::fill(pixels, pixels + static_cast<std::ptrdiff_t>(stride) * surfaceHeight, rgb);
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const LaidLine& line = lines[row];
        const int lineWidth = line.maxX - line.minX;
        int offset = 0;
        if (align == TextAlign::Right) {
            offset = width - lineWidth;
        } else if (align == TextAlign::Centre) {
            offset = width / 2 - lineWidth / 2;
        }
        const int originX = offset - line.minX;
        const int originY = static_cast<int>(row) * lineSkip - line.minY;
        for (const LaidLine::Placed& placed : line.glyphs) {
            const GlyphImage& image = faces_->glyph(bold, px, scale, placed.index);
            for (int gy = 0; gy < image.height; ++gy) {
                const int y = originY + ascent + image.top + gy;
                if (y < 0 || y >= surfaceHeight) {
                    continue;
                }
                for (int gx = 0; gx < image.width; ++gx) {
                    const int x = originX + placed.x + image.left + gx;
                    const std::uint32_t cover =
                        image.coverage[static_cast<std::size_t>(gy * image.width + gx)];
                    if (cover == 0 || x < 0 || x >= width) {
                        continue;
                    }
                    std::uint32_t& pixel = pixels[static_cast<std::ptrdiff_t>(y) * stride + x];
                    // Where two glyphs overlap, the stronger ink.
                    pixel = std::max(pixel >> 24, cover) << 24 | rgb;
                }
            }
        }
    }
    return surface;
}

int Fonts::boldCapHeight(int px) {
    const stbtt_fontinfo& info = faces_->face(true).info;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (stbtt_GetCodepointBox(&info, 'K', &x0, &y0, &x1, &y1) == 0) {
        return 0;
    }
    const float scale = stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(px));
    return static_cast<int>(std::lround(static_cast<float>(y1 - y0) * scale));
}

}  // namespace stage::sdl
