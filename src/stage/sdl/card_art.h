#pragma once

#include <compare>
#include <cstdint>
#include <set>
#include <tuple>

#include <SDL.h>

#include "stage/sdl/canvas.h"
#include "stage/sdl/fonts.h"
#include "stage/sdl/texture_cache.h"
#include "stage/sprite.h"

namespace stage::sdl {

// The game's pictures, drawn by code at the size they are shown, so that a card is as crisp at
// 24 x 34 pixels as at 300 x 420 and the game ships no art files. Every picture is white where
// the object's colour should tint it (Rounded, Disc) and in its own colours elsewhere.
//
// A card face for value v (1..24): suit (v - 1) / 6 in the order clubs, diamonds, hearts,
// spades; within a suit the ace comes first, then nine, ten, jack, queen, king.
Canvas drawCardFace(Fonts& fonts, int value, int width, int height, DeckColours colours);
Canvas drawCardBack(int width, int height);
// The suit's symbol in its colour on transparent, as large as fits.
Canvas drawSuit(Fonts& fonts, int suit, int width, int height, DeckColours colours);
// The ink of suit 0..3 (clubs, diamonds, hearts, spades): red and black, or with four colours
// clubs green and diamonds blue.
Color suitColour(int suit, DeckColours colours);
Canvas drawRounded(int width, int height, float radius, Color colour = {});
Canvas drawDisc(int width, int height, Color colour = {});

// The pictures of one renderer, drawn when first asked for at a size and kept while they are
// shown (see TextureCache). The first card asked for at a size draws the whole deck at that
// size, so that the deal and the first cards turned over never wait for drawing; a face let go
// since is drawn again on its own when it is next shown.
class SpriteTextures {
  public:
    SpriteTextures(SDL_Renderer* renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts) {}

    // Whether the picture is drawn in its object's own colour, to be copied untinted, rather
    // than white and tinted as it is copied: a CPU renderer takes several times as long over a
    // tinted copy. Rounded rectangles with round corners and discs keep one colour for life
    // (or two, when a button greys out); square ones are confetti, which change theirs on every
    // frame.
    static bool paintsOwnColour(Sprite sprite, int radius);
    // Null for SpriteKind::None and for an index out of range; throws when SDL cannot make
    // the texture. `colour` tells pictures apart only where they paint their own.
    SDL_Texture* get(Sprite sprite, int width, int height, int radius, Color colour = {});
    // The suit colours of the cards and suit signs asked for from now on.
    void setDeckColours(DeckColours colours) { colours_ = colours; }
    // Where the textures it hands out are noted from now on; null for nowhere.
    void noteUsesIn(TextureUses* uses) { cache_.noteUsesIn(uses); }
    void letGoOfUnshown() { cache_.letGoOfUnshown(); }
    void endFrame() { cache_.endFrame(); }
    void drop() {
        cache_.clear();
        decks_.clear();
    }
    std::uint64_t made() const { return cache_.made(); }

  private:
    struct Key {
        SpriteKind kind;
        int index;
        int width;
        int height;
        int radius;
        std::uint32_t colour;  // ARGB
        DeckColours deck;      // of a card face or a suit sign; Two for every other picture
        auto operator<=>(const Key&) const = default;
    };

    SDL_Texture* upload(const Canvas& picture);
    void drawDeck(int width, int height);

    SDL_Renderer* renderer_;
    Fonts& fonts_;
    TextureCache<Key> cache_;
    // The sizes and colours of the decks drawn whole: one for each size the cards have had.
    std::set<std::tuple<int, int, DeckColours>> decks_;
    DeckColours colours_ = DeckColours::Two;
};

}  // namespace stage::sdl
