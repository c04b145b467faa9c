#include "stage/sdl/felt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "stage/sdl/window_format.h"

namespace stage::sdl {

namespace {

constexpr Color kFelt = kFeltCloth;
// The weave's grain lies within this many levels either side of the light; the grain is added
// lifted by as much, and the light lowered by it, so that the two only ever add.
constexpr float kGrainLift = 4;
// The light at its brightest (the middle of the felt) plus the most grain stays below a
// level of 256, so a pixel of light and a pixel of grain add as whole words, no channel
// carrying into the next.
static_assert(std::max({kFelt.r, kFelt.g, kFelt.b}) * kFeltBrightest + 2 * kGrainLift < 255);
// The felt is worked out a tile of the cloth at a time, in a texture one pixel wider than the
// tile: its rows of 516 bytes, not a multiple of 16, keep SDL's CPU renderer on the C
// library's copy of each row. Rows of a multiple of 16 bytes take SDL's own copy instead, which
// writes past the cache: several times slower where a row starts or ends inside a cache line,
// as in most boxes drawn again, and leaving the window's pixels out of the cache for what is
// drawn over the felt next.
constexpr int kTileWidth = kFeltClothSize + 1;

// The side of a block of the light, in pixels: the felt's short side holds 64 of them, so that
// from one block to the next the light changes by less than a level at any size.
int lightBlock(int feltWidth, int feltHeight) {
    return std::max(1, std::min(feltWidth, feltHeight) / 64);
}

// The number of blocks across `felt` pixels, the last one perhaps cut short.
int lightBlocks(int felt, int block) {
    return std::max(1, (felt + block - 1) / block);
}

// Lit from above the table's centre: brightest there, darker toward the corners, the light
// falling off with the square of the distance. Each texel holds the light at the middle of its
// block of the felt (the last ones may be cut short); from one block to the next the light
// changes by less than half a level, which the grain hides. Opaque ARGB, row after row.
std::vector<std::uint32_t> drawLight(int feltWidth, int feltHeight) {
    const int side = lightBlock(feltWidth, feltHeight);
    auto falloff = [side](int block, int felt) {
        const int start = block * side;
        const float middle = static_cast<float>(start + std::min(start + side, felt)) / 2;
        const float n = middle * 2 / static_cast<float>(felt) - 1;
        return 0.21f * n * n;
    };
    const int width = lightBlocks(feltWidth, side);
    const int height = lightBlocks(feltHeight, side);
    std::vector<std::uint32_t> light(static_cast<std::size_t>(width) *
                                     static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float shade = kFeltBrightest - falloff(x, feltWidth) - falloff(y, feltHeight);
            // Less the lift that the grain adds back, and half a level, since the sum of light
            // and grain used to be cut down to a whole level, not rounded.
            auto channel = [&](std::uint8_t c) {
                return static_cast<std::uint32_t>(
                    std::lround(std::max(0.0f, static_cast<float>(c) * shade - kGrainLift - 0.5f)));
            };
            light[static_cast<std::size_t>(y * width + x)] =
                0xFF000000u | channel(kFelt.r) << 16 | channel(kFelt.g) << 8 | channel(kFelt.b);
        }
    }
    return light;
}

// The grain of kFeltClothSize squared pixels, each a grey of 0 to 8 levels in the three
// channels and nothing in alpha, row after row.
std::vector<std::uint32_t> drawCloth() {
    std::vector<std::uint32_t> cloth(static_cast<std::size_t>(kFeltClothSize) * kFeltClothSize);
    for (int y = 0; y < kFeltClothSize; ++y) {
        for (int x = 0; x < kFeltClothSize; ++x) {
            // A fixed hash of the position for the weave: the same cloth at every run.
            std::uint32_t n = static_cast<std::uint32_t>(x) * 374761393u +
                              static_cast<std::uint32_t>(y) * 668265263u;
            n = (n ^ (n >> 13)) * 1274126177u;
            n ^= n >> 16;
            const float grain = (static_cast<float>(n & 255u) / 255 - 0.5f) * 7;
            const auto level = static_cast<std::uint32_t>(std::lround(grain + kGrainLift));
            cloth[static_cast<std::size_t>(y * kFeltClothSize + x)] =
                level << 16 | level << 8 | level;
        }
    }
    return cloth;
}

bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// A channel of `pixel` at `shift` tinted by `tint`, as SDL tints a picture it copies.
std::uint32_t tinted(std::uint32_t pixel, int shift, std::uint8_t tint) {
    return ((pixel >> shift & 255u) * tint / 255) << shift;
}

}  // namespace

Felt::Felt(SDL_Renderer* renderer, bool keptWhole)
    : renderer_(renderer),
      software_(isSoftware(renderer)),
      keptWhole_(keptWhole),
      cloth_(drawCloth()) {}

Felt::~Felt() {
    drop();
}

void Felt::drop() {
    SDL_DestroyTexture(band_);
    band_ = nullptr;
    bandWidth_ = 0;
    SDL_DestroyTexture(whole_);
    whole_ = nullptr;
    wholeWidth_ = 0;
    wholeHeight_ = 0;
    wholeRefused_ = false;
}

void Felt::lightFor(int width, int height) {
    if (width == lightWidth_ && height == lightHeight_) {
        return;
    }
    light_ = drawLight(width, height);
    lightWidth_ = width;
    lightHeight_ = height;
    block_ = lightBlock(width, height);
    lightColumns_ = lightBlocks(width, block_);
}

void Felt::makeBand(int width) {
    // A CPU renderer copies a tile of the cloth at a time from memory it keeps. Every texture a
    // GPU renderer is given must be uploaded and drawn before the next can be, so there a band
    // as wide as the felt goes up at once: a few uploads for the screen, not one a tile.
    const int wanted = software_ ? kTileWidth : std::max(width, kTileWidth);
    if (band_ != nullptr && bandWidth_ >= wanted) {
        return;
    }
    drop();
    band_ = SDL_CreateTexture(renderer_, windowTextureFormat(renderer_),
                              SDL_TEXTUREACCESS_STREAMING, wanted, kFeltClothSize);
    if (band_ == nullptr) {
        throw std::runtime_error(std::string("could not make the felt: ") + SDL_GetError());
    }
    bandWidth_ = wanted;
    lit_.assign(static_cast<std::size_t>(wanted), 0);
    SDL_SetTextureBlendMode(band_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(band_, SDL_ScaleModeNearest);
}

void Felt::draw(const SDL_Rect& rect, const SDL_Rect& clip, Color colour) {
    SDL_Rect area{};
    if (SDL_IntersectRect(&rect, &clip, &area) != SDL_TRUE) {
        return;
    }
    lightFor(rect.w, rect.h);
    if (SDL_Texture* felt = keptWhole_ ? whole(rect.w, rect.h, colour) : nullptr) {
        const SDL_Rect from{area.x - rect.x, area.y - rect.y, area.w, area.h};
        SDL_RenderCopy(renderer_, felt, &from, &area);
        return;
    }
    makeBand(area.w);
    // In the felt's own pixels, the part drawn, cut where the tiles of the cloth meet.
    const int left = area.x - rect.x;
    const int top = area.y - rect.y;
    const int right = left + area.w;
    const int bottom = top + area.h;
    for (int y = top; y < bottom;) {
        const int pieceBottom = std::min(bottom, (y / kFeltClothSize + 1) * kFeltClothSize);
        for (int x = left; x < right;) {
            const int pieceRight = std::min(
                right, software_ ? (x / kFeltClothSize + 1) * kFeltClothSize : x + bandWidth_);
            drawPiece(rect, {x, y, pieceRight - x, pieceBottom - y}, colour);
            x = pieceRight;
        }
        y = pieceBottom;
    }
}

SDL_Texture* Felt::whole(int width, int height, Color colour) {
    const bool sameSize = width == wholeWidth_ && height == wholeHeight_;
    if (sameSize && wholeRefused_) {
        return nullptr;
    }
    if (whole_ != nullptr && sameSize && colour == wholeColour_) {
        return whole_;
    }
    SDL_DestroyTexture(whole_);
    whole_ = nullptr;
    wholeWidth_ = width;
    wholeHeight_ = height;
    wholeColour_ = colour;
    wholeRefused_ = false;
    whole_ = SDL_CreateTexture(renderer_, windowTextureFormat(renderer_), SDL_TEXTUREACCESS_STATIC,
                               width, height);
    if (whole_ == nullptr) {
        // Larger than the renderer's textures may be: the bands still draw it.
        wholeRefused_ = true;
        return nullptr;
    }
    SDL_SetTextureBlendMode(whole_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(whole_, SDL_ScaleModeNearest);
    if (lit_.size() < static_cast<std::size_t>(width)) {
        lit_.assign(static_cast<std::size_t>(width), 0);
    }
    // A row of tiles at a time, so that only a band is ever held on the CPU's side.
    const int pitch = width * static_cast<int>(sizeof(std::uint32_t));
    std::vector<std::uint32_t> rows(static_cast<std::size_t>(width) * kFeltClothSize);
    for (int y = 0; y < height; y += kFeltClothSize) {
        const SDL_Rect piece{0, y, width, std::min(kFeltClothSize, height - y)};
        workOut(piece, colour, rows.data(), pitch);
        if (SDL_UpdateTexture(whole_, &piece, rows.data(), pitch) != 0) {
            throw std::runtime_error(std::string("could not draw the felt: ") + SDL_GetError());
        }
    }
    return whole_;
}

void Felt::drawPiece(const SDL_Rect& rect, const SDL_Rect& piece, Color colour) {
    const SDL_Rect part{0, 0, piece.w, piece.h};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(band_, &part, &pixels, &pitch) != 0) {
        throw std::runtime_error(std::string("could not draw the felt: ") + SDL_GetError());
    }
    workOut(piece, colour, pixels, pitch);
    SDL_UnlockTexture(band_);
    const SDL_Rect to{rect.x + piece.x, rect.y + piece.y, piece.w, piece.h};
    SDL_RenderCopy(renderer_, band_, &part, &to);
}

void Felt::workOut(const SDL_Rect& piece, Color colour, void* pixels, int pitch) {
    const int width = piece.w;
    int litBlockRow = -1;
    for (int y = piece.y; y < piece.y + piece.h; ++y) {
        if (y / block_ != litBlockRow) {
            litBlockRow = y / block_;
            const std::uint32_t* texels =
                light_.data() + static_cast<std::ptrdiff_t>(litBlockRow) * lightColumns_;
            for (int x = piece.x; x < piece.x + piece.w;) {
                const std::uint32_t texel = texels[x / block_];
                const std::uint32_t tint = 0xFF000000u | tinted(texel, 16, colour.r) |
                                           tinted(texel, 8, colour.g) | tinted(texel, 0, colour.b);
                const int end = std::min(piece.x + piece.w, (x / block_ + 1) * block_);
                std::fill(lit_.begin() + (x - piece.x), lit_.begin() + (end - piece.x), tint);
                x = end;
            }
        }
        auto* out = reinterpret_cast<std::uint32_t*>(
            static_cast<std::uint8_t*>(pixels) + static_cast<std::ptrdiff_t>(y - piece.y) * pitch);
        const std::uint32_t* grainRow =
            cloth_.data() + static_cast<std::ptrdiff_t>(y % kFeltClothSize) * kFeltClothSize;
        // A tile of the cloth at a time, where a band crosses several.
        for (int i = 0; i < width;) {
            const int from = (piece.x + i) % kFeltClothSize;
            const int run = std::min(width - i, kFeltClothSize - from);
            const std::uint32_t* grain = grainRow + from;
            for (int j = 0; j < run; ++j) {
                out[i + j] = lit_[static_cast<std::size_t>(i + j)] + grain[j];
            }
            i += run;
        }
    }
}

}  // namespace stage::sdl
