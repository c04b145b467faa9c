#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <SDL.h>

#include "stage/sdl/card_art.h"
#include "stage/sdl/felt.h"
#include "stage/sdl/fonts.h"
#include "stage/sdl/paint_item.h"
#include "stage/sdl/texture_cache.h"
#include "stage/stage.h"
#include "stage/text_fit.h"

namespace stage::sdl {

// Draws a whole Stage with one SDL renderer: a window's, or a software one for screenshots.
// Pictures and texts become textures the first time they are drawn and are kept while they
// are on screen (see TextureCache). Throws std::runtime_error when a font is missing or SDL cannot
// make a texture.
//
// Most of a frame is what the frame before showed (the felt, name plates, labels and buttons
// under the cards of a deal or a trick), and the painter finds what changed itself, by
// comparing what it draws, object by object, with what it drew.
class Painter {
  public:
    // How a frame reuses what earlier frames drew.
    enum class Reuse {
        // The target keeps its pixels from one frame to the next, as a software renderer's
        // window surface does: only the areas where something changed are drawn again.
        KeptPixels,
        // The target's pixels are lost at each present, as an OpenGL back buffer's are: what
        // lies beneath the cards is drawn once into a layer, a texture the size of the screen,
        // and each frame copies the layer and draws what moves over it.
        Layer,
    };
    // Reuses kept pixels on a software renderer, a layer on any other.
    explicit Painter(SDL_Renderer* renderer);
    Painter(SDL_Renderer* renderer, Reuse reuse);
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    ~Painter();

    void draw(const stage::Stage& stage);
    // Forgets what the target and the layer show, to draw the next frame whole: for when their
    // pixels may be gone (the renderer reset its targets) or the screen changed its size.
    void invalidate();
    // Forgets every texture and the layer, for when the renderer has lost them
    // (SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET); they are made again as they are
    // next drawn.
    void dropTextures();
    // Draws ahead what the stage's cards will show (see SpriteTextures), then the pictures and
    // texts of what waits off the screen (a panel parked until it is asked for), at least one
    // picture, until `seconds` have passed: for the time between frames, so that the frame that
    // deals or shows a question only copies them. False when all is drawn.
    bool drawAhead(double seconds);
    // How many pictures and texts it has drawn into textures so far: each a cost of the frame
    // that needed it, and paid again for one let go and shown anew.
    std::uint64_t texturesMade() const;
    // How many card pictures a frame had to draw itself, the deck not being drawn ahead.
    std::uint64_t cardsDrawnInFrames() const { return sprites_.cardsDrawnInFrames(); }
    // True when the first thing drawn is an opaque felt over the whole screen: the frame then
    // leaves out the clear.
    bool feltCoversScreen(const stage::Stage& stage) const;

  private:
    using Item = PaintItem;

    struct TextKey {
        std::string text;
        int px;
        bool bold;
        std::uint8_t r;
        std::uint8_t g;
        std::uint8_t b;
        stage::TextAlign align;  // of the lines of a text with line breaks
        // Spelt out rather than a defaulted <=>, which the browser build's C++ library cannot
        // make for a struct holding a std::string.
        bool operator<(const TextKey& other) const {
            return std::tie(text, px, bold, r, g, b, align) < std::tie(other.text, other.px,
                                                                       other.bold, other.r, other.g,
                                                                       other.b, other.align);
        }
    };

    // Lists the items of the object and of its children in drawing order.
    void collect(const stage::Stage& stage, const stage::StageObject& object, float alpha,
                 const SDL_Rect& clip, std::vector<Item>& items) const;
    // Draws again only where this frame's items differ from the frame before's.
    void drawChanges();
    // Copies the layer, brought up to date, and draws the items it does not hold over it.
    void drawOverLayer();
    // Draws items [from, to) wherever they meet `area`, onto the current target.
    void drawItems(std::size_t from, std::size_t to, const SDL_Rect& area);
    // Brings the layer up to date with this frame's items and answers how many of them it
    // holds; zero when there is no layer.
    std::size_t updateLayer();
    void drawSprite(const stage::StageObject& object, const SDL_Rect& rect, float alpha,
                    bool greyed);
    // A large Rounded sprite drawn over `box` as its four corners, from a picture two corners
    // across, and the rest filled: all of a rounded rectangle but its corners is one colour,
    // and a picture of the whole would take as many bytes as a panel has pixels. False, having
    // drawn nothing, for a small one and for any other sprite.
    bool drawRounded(const stage::StageObject& object, const SDL_Rect& box, float scale,
                     stage::Color colour, float alpha);
    // Whether a sprite of this size and corner is drawn by drawRounded.
    static bool inPieces(stage::Sprite sprite, stage::Vec2 size, float radius);
    // Blends `colour`, faded by `alpha`, over the rectangle.
    void fill(const SDL_Rect& rect, stage::Color colour, float alpha);
    // The object's picture at the size of `rect`, tinted and faded for drawing.
    SDL_Texture* tinted(const stage::StageObject& object, const SDL_Rect& rect, stage::Color colour,
                        float alpha);
    // The sprite's picture at this size, made ready to copy in `colour` faded by `alpha`.
    SDL_Texture* picture(stage::Sprite sprite, int width, int height, int radius,
                         stage::Color colour, float alpha);
    void drawText(const stage::StageObject& object, const SDL_Rect& rect, float alpha);
    SDL_Texture* textTexture(const TextKey& key);
    SDL_Texture* makeText(const TextKey& key);
    static TextKey textKey(const stage::TextFit& fit, bool bold, stage::Color colour,
                           stage::TextAlign align);
    // How a text fits its box, worked out once for each text, size and box.
    const stage::TextFit& fitted(const std::string& text, float px, bool bold, stage::Vec2 size);
    // Keeps the textures an item off the screen will be drawn with, those that are made; with
    // `makeIt`, makes one that is not, put aside. True when it made one.
    bool ahead(const Item& item, bool makeIt);
    bool visible(const SDL_Rect& rect) const;
    // True when the first of the items is an opaque felt over the whole screen.
    static bool firstCoversScreen(const std::vector<Item>& items, const SDL_Rect& screen);
    // Paints black wherever the felt does not cover, within `area` of the current target.
    void clearUnderFelt(const SDL_Rect& area);

    SDL_Renderer* renderer_;
    Reuse reuse_;
    Fonts fonts_;
    SpriteTextures sprites_;
    Felt felt_;
    TextureCache<TextKey> texts_;
    struct FitKey {
        std::string text;
        float px;
        bool bold;
        float width;
        float height;
        // Spelt out, as TextKey's is.
        bool operator<(const FitKey& other) const {
            return std::tie(text, px, bold, width, height) <
                   std::tie(other.text, other.px, other.bold, other.width, other.height);
        }
    };
    std::map<FitKey, stage::TextFit> fits_;
    SDL_Rect screen_{};
    SDL_Rect clip_{};                  // the screen, or the scroll view being drawn
    std::vector<Item> items_;          // this frame's
    std::vector<Item> previous_;       // the frame before's
    bool shown_ = false;               // the target shows previous_
    std::vector<std::size_t> parked_;  // the items of previous_ that lie off the screen
    std::vector<Item> layered_;        // what the layer holds: the first items of a frame
    SDL_Texture* layer_ = nullptr;
    bool layerFailed_ = false;  // the renderer cannot draw into a texture: draw it all
};

}  // namespace stage::sdl
