#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <SDL.h>

#include "stage/sdl/texture_uses.h"
#include "stage/stage_object.h"

namespace stage::sdl {

// One object's own drawing in a frame (its picture, its text), with all that decides how it
// looks, so that two frames' items compare equal when they draw the same pixels.
struct PaintItem {
    const stage::StageObject* object;
    SDL_Rect rect;
    SDL_Rect clip;  // the screen, or the scroll view it lies in
    float alpha;
    bool greyed;
    stage::Sprite sprite;
    stage::Color color;
    stage::Vec2 size;  // unrounded, as a scaled picture and a text's fit use it
    float radius;
    float scale;
    float rotation;
    std::string text;
    float px;
    stage::Color textColor;
    bool bold;
    stage::TextAlign align;
    stage::DeckColours deck;  // the suit colours of a card face or suit sign
    // What it was drawn with; not part of how it looks.
    TextureUses uses;
    bool operator==(const PaintItem& other) const;
};

// Hands each item of `now` that looks as an item of `before` does that item's texture uses:
// where a frame keeps its pixels, it shows them without drawing them again. Answers how many
// items of `now` are of objects that `before` listed.
std::size_t keepUses(const std::vector<PaintItem>& before, std::vector<PaintItem>& now);

// Whatever the text turns out to be, it fits in this box around the object's box: no glyph
// is wider than the font's size, and a byte of UTF-8 is at most one glyph.
SDL_Rect textBound(const SDL_Rect& rect, float size, const std::string& text);
// Where an item can have changed pixels: its box, widened for a turn, a scale or a text, and
// cut to its clip. Read from the item alone, so it holds for an object gone since.
SDL_Rect reach(const PaintItem& item);
// Whether drawing the item clipped to any rectangle gives there the very pixels of drawing it
// whole. A renderer that stretches or turns a picture rounds where a clipped part begins, so
// a scaled or turned picture must be drawn whole; the felt is worked out pixel by pixel
// wherever it is cut.
bool drawsExactlyWhenClipped(const PaintItem& item);

}  // namespace stage::sdl
