#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <SDL.h>

#include "stage/sdl/card_art.h"
#include "stage/sdl/fonts.h"
#include "stage/sdl/texture_cache.h"
#include "stage/stage.h"
#include "stage/text_fit.h"

namespace stage::sdl {

// Draws a whole Stage with one SDL renderer: a window's, or a software one for screenshots.
// Pictures and texts become textures the first time they are drawn and are kept for later
// frames. Throws std::runtime_error when a font is missing or SDL cannot make a texture.
//
// What lies beneath the moving things of a frame (the felt, name plates, labels and buttons
// under the cards of a deal or a trick) is drawn once into a layer, a texture the size of the
// screen, and the layer is copied in its place in later frames while none of it changes: a
// frame then costs one copy and what moves. The painter sees every change itself, by comparing
// what it draws with what the layer holds.
class Painter {
  public:
    explicit Painter(SDL_Renderer* renderer);
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    ~Painter();

    void draw(const stage::Stage& stage);
    // Forgets what the layer holds, to draw it again in the next frame: for when its pixels
    // may be gone (the renderer reset its targets) or the screen changed its size.
    void invalidate();
    // Forgets every texture and the layer, for when the renderer has lost them
    // (SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET); they are made again as they are
    // next drawn.
    void dropTextures();
    // True when the first thing drawn is an opaque felt over the whole screen: the frame then
    // leaves out the clear.
    bool feltCoversScreen(const stage::Stage& stage) const;

  private:
    // One object's own drawing in a frame (its picture, its text), with all that decides how
    // it looks, so that two frames' items compare equal when they draw the same pixels.
    struct Item {
        const stage::StageObject* object;
        SDL_Rect rect;
        SDL_Rect clip;  // the screen, or the scroll view it lies in
        float alpha;
        bool greyed;
        stage::Sprite sprite;
        stage::Color color;
        float radius;
        float scale;
        float rotation;
        std::string text;
        float px;
        stage::Color textColor;
        bool bold;
        stage::TextAlign align;
        stage::DeckColours deck;  // the suit colours of a card face or suit sign
        bool operator==(const Item& other) const;
    };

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
    // Draws items [from, to) wherever they meet `area`, onto the current target.
    void drawItems(std::size_t from, std::size_t to, const SDL_Rect& area);
    // Brings the layer up to date with this frame's items and answers how many of them it
    // holds; zero when there is no layer.
    std::size_t updateLayer();
    // Where an item can have changed pixels: its box, widened for a turn, a scale or a text.
    SDL_Rect reach(const Item& item) const;
    void drawSprite(const stage::StageObject& object, const SDL_Rect& rect, float alpha,
                    bool greyed);
    // The felt as its light stretched over `rect` and its cloth repeated, where it meets the
    // clip.
    void drawFelt(const SDL_Rect& rect, stage::Color colour);
    // A large Rounded sprite drawn over `box` as its four corners, from a picture two corners
    // across, and the rest filled: all of a rounded rectangle but its corners is one colour,
    // and a picture of the whole would take as many bytes as a panel has pixels. False, having
    // drawn nothing, for a small one and for any other sprite.
    bool drawRounded(const stage::StageObject& object, const SDL_Rect& box, float scale,
                     stage::Color colour, float alpha);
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
    // How the object's text fits its box, worked out once for each text, size and box.
    const stage::TextFit& fitted(const stage::StageObject& object);
    bool visible(const SDL_Rect& rect) const;
    // True when the first of the items is an opaque felt over the whole screen.
    static bool firstCoversScreen(const std::vector<Item>& items, const SDL_Rect& screen);
    // Paints black wherever the felt does not cover, within `area` of the current target.
    void clearUnderFelt(const SDL_Rect& area);

    SDL_Renderer* renderer_;
    Fonts fonts_;
    SpriteTextures sprites_;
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
    SDL_Rect clip_{};             // the screen, or the scroll view being drawn
    std::vector<Item> items_;     // this frame's
    std::vector<Item> previous_;  // the frame before's
    std::vector<Item> layered_;   // what the layer holds: the first items of a frame
    SDL_Texture* layer_ = nullptr;
    bool layerFailed_ = false;  // the renderer cannot draw into a texture: draw it all
};

}  // namespace stage::sdl
