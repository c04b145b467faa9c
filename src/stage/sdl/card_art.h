#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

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
// shown (see TextureCache). A card face is far dearer than a frame can carry at a phone's
// pixel density, and a deal shows many at once, so the deck is drawn ahead: every size the
// stage's cards have (shown or not yet, as under the offer that opens the table) is a deck,
// whose faces and back are drawn in the time between frames, a few at a time, and kept while
// the stage has cards of that size. A face asked for before it is ready is drawn on its own.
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
    // For an object that is not on screen yet (a panel parked until it is asked for): keeps
    // the picture get() would hand out, if it is made, as though it were shown; otherwise makes
    // it when `makeIt` is true, put aside. True when it made it.
    bool ahead(Sprite sprite, int width, int height, int radius, Color colour, bool makeIt);
    // The suit colours of the cards and suit signs asked for from now on.
    void setDeckColours(DeckColours colours) { colours_ = colours; }
    // Where the textures it hands out are noted from now on; null for nowhere.
    void noteUsesIn(TextureUses* uses) { cache_.noteUsesIn(uses); }
    // The card sizes of this frame's stage: their decks are kept, and drawn ahead.
    void setDecks(std::vector<std::pair<int, int>> sizes);
    void letGoOfUnshown() {
        keepDecks();
        cache_.letGoOfUnshown();
    }
    void endFrame() {
        keepDecks();
        cache_.endFrame();
    }
    // Draws pictures of the decks that are not drawn yet, one at least, until `seconds` have
    // passed. False when there was none to draw.
    bool drawAhead(double seconds);
    void drop() {
        cache_.clear();
        decks_.clear();
    }
    std::uint64_t made() const { return cache_.made(); }
    // How many card faces and backs were drawn when a frame asked for them, not drawn ahead:
    // each a stall of that frame at a phone's density.
    std::uint64_t cardsDrawnInFrames() const { return cardsDrawnInFrames_; }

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

    // The key of the picture get() hands out; none for SpriteKind::None, the felt, and an index
    // out of range.
    std::optional<Key> keyOf(Sprite sprite, int width, int height, int radius, Color colour) const;
    // Draws the key's picture into a new texture.
    SDL_Texture* make(const Key& key);
    SDL_Texture* upload(const Canvas& picture);
    // The faces (1 to 24) and the back (0) of a deck of this size, in the colours of now.
    Key deckKey(int index, int width, int height) const;
    void keepDecks();

    SDL_Renderer* renderer_;
    Fonts& fonts_;
    TextureCache<Key> cache_;
    std::vector<std::pair<int, int>> decks_;
    DeckColours colours_ = DeckColours::Two;
    std::uint64_t cardsDrawnInFrames_ = 0;
};

}  // namespace stage::sdl
