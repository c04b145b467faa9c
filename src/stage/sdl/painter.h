#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>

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
class Painter {
  public:
    explicit Painter(SDL_Renderer* renderer);
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    void draw(const stage::Stage& stage);
    // Forgets every texture, for when the renderer has lost them (SDL_RENDER_TARGETS_RESET,
    // SDL_RENDER_DEVICE_RESET); they are made again as they are next drawn.
    void dropTextures();
    // True when the first thing drawn is an opaque felt over the whole screen: the frame then
    // leaves out the clear.
    bool feltCoversScreen(const stage::Stage& stage) const;

  private:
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

    void drawObject(const stage::Stage& stage, const stage::StageObject& object, float alpha);
    void drawSprite(const stage::StageObject& object, const SDL_Rect& rect, float alpha,
                    bool greyed);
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
    SDL_Rect clip_{};  // the screen, or the scroll view being drawn
};

}  // namespace stage::sdl
