#pragma once

#include <cstdint>
#include <vector>

#include <SDL.h>

#include "stage/geometry.h"

namespace stage::sdl {

// The side of the cloth's tile, in pixels, repeated from the felt's corner.
constexpr int kFeltClothSize = 128;

// The table's felt, at any size: a light from above the table's centre, one level for each
// square block of a 64th of the felt's short side, with the grain of a woven cloth added, a
// tile of kFeltClothSize pixels repeated from the felt's corner. Its pixels are worked out a
// tile at a time, light and grain added as whole pixels, into a texture of a tile's size that
// is then copied opaque at its own size: on a CPU renderer a copy of rows, where stretching
// the light and adding the cloth over it through SDL's blitters took ten times as long. Nothing
// the size of the felt is held there, only the tile; a GPU renderer is given a band of tiles as
// wide as the felt at once.
//
// Kept whole, the felt is worked out once for its size and colour into a texture of its own,
// and every part drawn after is a copy from there. That is for a painter that draws the felt
// again whenever part of its layer changes: worked out anew each time, the felt under a change
// across the screen (a hand turned up, a question shown) was most of the frame, its pixels
// made on the CPU and uploaded in bands, where a copy is the GPU's work alone. The price is a
// texture as large as the felt.
class Felt {
  public:
    // Kept whole (above) when `keptWhole` is true.
    Felt(SDL_Renderer* renderer, bool keptWhole);
    Felt(const Felt&) = delete;
    Felt& operator=(const Felt&) = delete;
    ~Felt();

    // Draws the part within `clip` of a felt that covers `rect`, its light tinted by `colour`
    // as a picture is tinted, onto the renderer's target. Throws std::runtime_error when SDL
    // cannot make or fill the tile's texture.
    void draw(const SDL_Rect& rect, const SDL_Rect& clip, Color colour);
    // Forgets the felt's textures, for when the renderer has lost them; they are made again
    // when next drawn.
    void drop();

  private:
    // The light of a felt of this size, one texel for each block.
    void lightFor(int width, int height);
    // The texture the felt is worked out in, wide enough for `width` pixels where the renderer
    // takes a band at once.
    void makeBand(int width);
    // Works out the pixels of `piece`, in the felt's own pixels and within one tile of the
    // cloth, and copies them to where they lie on the target for a felt covering `rect`.
    void drawPiece(const SDL_Rect& rect, const SDL_Rect& piece, Color colour);
    // Works out the pixels of `piece`, in the felt's own pixels and within one row of tiles of
    // the cloth, into `pixels`, rows `pitch` bytes apart.
    void workOut(const SDL_Rect& piece, Color colour, void* pixels, int pitch);
    // The whole felt of this size and colour, worked out if it is not yet; null when the
    // renderer cannot hold a texture of its size, which then has the felt drawn in bands.
    SDL_Texture* whole(int width, int height, Color colour);

    SDL_Renderer* renderer_;
    bool software_;
    bool keptWhole_;
    SDL_Texture* whole_ = nullptr;
    int wholeWidth_ = 0;  // of the felt whole_ holds, in its colour
    int wholeHeight_ = 0;
    Color wholeColour_{};
    bool wholeRefused_ = false;  // the renderer could not make whole_ at wholeWidth_ x wholeHeight_
    SDL_Texture* band_ = nullptr;
    int bandWidth_ = 0;
    std::vector<std::uint32_t> lit_;    // one row of light, as wide as the band or the whole felt
    std::vector<std::uint32_t> cloth_;  // the grain as a grey to add, kFeltClothSize squared
    std::vector<std::uint32_t> light_;  // lightColumns_ x rows of blocks
    int lightWidth_ = 0;                // of the felt whose light light_ holds
    int lightHeight_ = 0;
    int lightColumns_ = 0;
    int block_ = 1;
};

}  // namespace stage::sdl
