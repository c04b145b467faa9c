#include "stage/sdl/card_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "stage/sdl/speaker_art.h"

namespace stage::sdl {

namespace {

constexpr Color kRed{200, 16, 46, 255};
constexpr Color kBlack{22, 22, 28, 255};
// The four-colour deck's own two, as dark as the red so that all four read alike.
constexpr Color kClubsGreen{0, 122, 51, 255};
constexpr Color kDiamondsBlue{16, 78, 196, 255};
constexpr Color kPaper{255, 255, 255, 255};
constexpr Color kEdge{150, 150, 156, 255};
constexpr Color kWhite{255, 255, 255, 255};

std::uint32_t packed(Color c) {
    return std::uint32_t{c.a} << 24 | std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b;
}
constexpr Color kBackBlue{24, 40, 102, 255};
constexpr Color kLattice{66, 96, 182, 255};
constexpr Color kLatticeDot{150, 174, 232, 255};

// Below this width the corner index and pips would be too small to read, so a face shows only
// its rank over its suit, each as large as the card allows.
constexpr int kSmallestFullFace = 64;

constexpr std::array<const char*, 4> kSuitGlyphs = {"\u2663", "\u2666", "\u2665", "\u2660"};
// Ranks as a card value orders them within its suit: (value - 1) % 6.
constexpr int kNine = 1;
constexpr int kTen = 2;
constexpr int kJack = 3;
constexpr std::array<const char*, 6> kRankLabels = {"A", "9", "10", "J", "Q", "K"};

Color mix(Color a, Color b, float towardB) {
    auto m = [&](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(
            std::lround(static_cast<float>(x) + (static_cast<float>(y) - x) * towardB));
    };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

// Text in one colour, cropped to its ink so that it can be placed by what is visible rather
// than by the font's line box.
Canvas ink(Fonts& fonts, const std::string& text, bool bold, int px, Color colour) {
    const SurfacePtr surface = fonts.render(text, px, bold, colour, TextAlign::Centre);
    return Canvas::copyOf(surface.get()).cropped();
}

// The largest picture render(px) makes that fits in a box of `w` x `h` pixels.
template <class Render>
Canvas fitInk(Render&& render, float w, float h) {
    auto fits = [&](const Canvas& c) {
        return static_cast<float>(c.width()) <= w + 0.5f &&
               static_cast<float>(c.height()) <= h + 0.5f;
    };
    int px = std::max(1, static_cast<int>(h * 1.3f));
    Canvas best(0, 0);
    // Glyph outlines do not scale exactly with the size (hinting), so converge in a few steps.
    for (int step = 0; step < 4; ++step) {
        Canvas c = render(px);
        if (c.width() == 0) {
            return c;
        }
        const float scale =
            std::min(w / static_cast<float>(c.width()), h / static_cast<float>(c.height()));
        const int next = std::max(1, static_cast<int>(static_cast<float>(px) * scale));
        if (fits(c) && c.height() * c.width() > best.height() * best.width()) {
            best = std::move(c);
        }
        if (next == px) {
            break;
        }
        px = next;
    }
    while (best.width() == 0 && px > 1) {
        Canvas c = render(--px);
        if (fits(c)) {
            best = std::move(c);
        }
    }
    return best;
}

// A rank in bold. The font spaces "10" for running text; on a card its digits stand closer so
// that the two-digit rank is no smaller than the others in the same narrow corner.
Canvas rankInk(Fonts& fonts, int rank, int px, Color colour) {
    if (rank != kTen) {
        return ink(fonts, kRankLabels[static_cast<std::size_t>(rank)], true, px, colour);
    }
    const Canvas one = ink(fonts, "1", true, px, colour);
    const Canvas zero = ink(fonts, "0", true, px, colour);
    const int gap = std::max(1, px / 16);
    Canvas both(one.width() + gap + zero.width(), std::max(one.height(), zero.height()));
    both.draw(one, 0, both.height() - one.height());
    both.draw(zero, one.width() + gap, both.height() - zero.height());
    return both;
}

// A rank as large as fits; a wide one ("10") may be narrowed a little rather than shrunk, as
// printed cards do, so that it stands as tall as the others.
Canvas fitRank(Fonts& fonts, int rank, Color colour, float w, float h) {
    constexpr float kNarrowest = 0.7f;
    Canvas label =
        fitInk([&](int px) { return rankInk(fonts, rank, px, colour); }, w / kNarrowest, h);
    if (static_cast<float>(label.width()) > w + 0.5f) {
        label = label.narrowed(static_cast<int>(w));
    }
    return label;
}

Canvas fitSuit(Fonts& fonts, int suit, DeckColours colours, float w, float h) {
    const std::string glyph = kSuitGlyphs[static_cast<std::size_t>(suit)];
    return fitInk([&](int px) { return ink(fonts, glyph, false, px, suitColour(suit, colours)); },
                  w, h);
}

// The bold size at which capitals and digits stand `capHeight` pixels tall, so that all ranks
// of the corner index share one height whatever their shape.
int pxForCapHeight(Fonts& fonts, float capHeight) {
    constexpr int kProbe = 200;
    const int probed = fonts.boldCapHeight(kProbe);
    if (probed <= 0) {
        // DejaVu Sans Bold's own proportion, for a font that cannot tell.
        return std::max(1, static_cast<int>(std::lround(capHeight * 1.37f)));
    }
    return std::max(1,
                    static_cast<int>(std::lround(capHeight * kProbe / static_cast<float>(probed))));
}

float cornerRadius(int width) {
    return std::max(2.0f, 0.07f * static_cast<float>(width));
}
float edgeWidth(int width) {
    return std::max(1.0f, std::round(static_cast<float>(width) / 90));
}

// Card stock with a thin grey edge, so that a card stands out from a light one below: white
// within it, or left grey for a pattern that covers all of it.
Canvas paper(int width, int height, bool white = true) {
    Canvas card(width, height);
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    const float r = cornerRadius(width);
    const float e = edgeWidth(width);
    card.fillRoundedRect(0, 0, w, h, r, kEdge);
    if (white) {
        card.fillRoundedRect(e, e, w - 2 * e, h - 2 * e, r - e, kPaper);
    }
    return card;
}

Canvas smallFace(Fonts& fonts, int suit, DeckColours colours, int rank, int width, int height) {
    Canvas card = paper(width, height);
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    const Canvas label = fitRank(fonts, rank, suitColour(suit, colours), 0.84f * w, 0.44f * h);
    const Canvas symbol = fitSuit(fonts, suit, colours, 0.74f * w, 0.38f * h);
    card.drawCentred(label, w / 2, 0.07f * h + static_cast<float>(label.height()) / 2);
    card.drawCentred(symbol, w / 2, 0.93f * h - static_cast<float>(symbol.height()) / 2);
    return card;
}

// Rank over suit in the top-left corner; the caller repeats it turned about the centre.
void drawIndex(Canvas& half, Fonts& fonts, int suit, DeckColours colours, int rank) {
    const auto w = static_cast<float>(half.width());
    const auto h = static_cast<float>(half.height());
    const Color colour = suitColour(suit, colours);
    const float capHeight = 0.115f * h;
    const float maxWidth = 0.17f * w;
    Canvas label = rankInk(fonts, rank, pxForCapHeight(fonts, capHeight), colour);
    if (static_cast<float>(label.width()) > maxWidth) {
        label = fitRank(fonts, rank, colour, maxWidth, capHeight);
    }
    const Canvas symbol = fitSuit(fonts, suit, colours, 0.12f * w, 0.085f * h);
    const float cx = 0.11f * w;
    const float top = 0.045f * h;
    half.drawCentred(label, cx, top + static_cast<float>(label.height()) / 2);
    half.drawCentred(symbol, cx,
                     top + capHeight + 0.025f * h + static_cast<float>(symbol.height()) / 2);
}

struct Spot {
    float x;
    float y;
};

// The pips of the top half (read the other way up, they are the bottom half); a nine has one
// more standing upright in the very centre.
void drawPips(Canvas& card, Canvas& half, Fonts& fonts, int suit, DeckColours colours, bool ten) {
    const auto w = static_cast<float>(card.width());
    const auto h = static_cast<float>(card.height());
    const Canvas pip = fitSuit(fonts, suit, colours, 0.18f * w, 0.125f * h);
    constexpr std::array<Spot, 4> kSides = {
        {{0.3f, 0.2f}, {0.7f, 0.2f}, {0.3f, 0.4f}, {0.7f, 0.4f}}};
    for (const Spot s : kSides) {
        half.drawCentred(pip, s.x * w, s.y * h);
    }
    if (ten) {
        half.drawCentred(pip, 0.5f * w, 0.3f * h);
    } else {
        card.drawCentred(pip, 0.5f * w, 0.5f * h);
    }
}

void drawCourt(Canvas& card, Fonts& fonts, int suit, DeckColours colours, int rank) {
    const auto w = static_cast<float>(card.width());
    const auto h = static_cast<float>(card.height());
    const Color colour = suitColour(suit, colours);
    const float x = 0.22f * w;
    const float y = 0.1f * h;
    const float pw = 0.56f * w;
    const float ph = 0.8f * h;
    const float line = std::max(1.0f, 0.014f * w);
    const float r = 0.05f * w;
    card.fillRoundedRect(x, y, pw, ph, r, mix(colour, kWhite, 0.9f));
    card.strokeRoundedRect(x, y, pw, ph, r, line, colour);
    const float inset = 2.5f * line;
    card.strokeRoundedRect(x + inset, y + inset, pw - 2 * inset, ph - 2 * inset,
                           std::max(0.0f, r - inset), std::max(1.0f, line / 2),
                           mix(colour, kWhite, 0.45f));
    const Canvas letter = fitRank(fonts, rank, colour, 0.7f * pw, 0.36f * ph);
    const Canvas symbol = fitSuit(fonts, suit, colours, 0.5f * pw, 0.26f * ph);
    card.drawCentred(letter, w / 2, y + 0.33f * ph);
    card.drawCentred(symbol, w / 2, y + 0.72f * ph);
}

}  // namespace

Color suitColour(int suit, DeckColours colours) {
    if (colours == DeckColours::Four && (suit == 0 || suit == 1)) {
        return suit == 0 ? kClubsGreen : kDiamondsBlue;
    }
    return suit == 1 || suit == 2 ? kRed : kBlack;
}

Canvas drawCardFace(Fonts& fonts, int value, int width, int height, DeckColours colours) {
    const int suit = (value - 1) / 6;
    const int rank = (value - 1) % 6;
    if (width < kSmallestFullFace) {
        return smallFace(fonts, suit, colours, rank, width, height);
    }
    Canvas card = paper(width, height);
    Canvas half(width, height);
    drawIndex(half, fonts, suit, colours, rank);
    if (rank == kNine || rank == kTen) {
        drawPips(card, half, fonts, suit, colours, rank == kTen);
    } else if (rank >= kJack) {
        drawCourt(card, fonts, suit, colours, rank);
    } else {
        const Canvas symbol = fitSuit(fonts, suit, colours, 0.6f * static_cast<float>(width),
                                      0.42f * static_cast<float>(height));
        card.drawCentred(symbol, static_cast<float>(width) / 2, static_cast<float>(height) / 2);
    }
    card.draw(half, 0, 0);
    card.draw(half.rotated180(), 0, 0);
    return card;
}

Canvas drawCardBack(int width, int height) {
    const auto w = static_cast<float>(width);
    // Large backs keep a white margin like printed cards; small ones need all their area for
    // the pattern to read as one.
    const float margin = width < kSmallestFullFace ? 0 : std::round(0.045f * w);
    Canvas card = paper(width, height, margin > 0);
    const auto h = static_cast<float>(height);
    const float r = cornerRadius(width);
    const float e = edgeWidth(width);
    const float inset = e + margin;
    const float spacing = std::max(4.0f, w / 7);
    const float lineWidth = std::max(1.0f, spacing * 0.12f);
    const float dotSize = spacing * 0.16f;
    const float cx = w / 2;
    const float cy = h / 2;
    const float toPixels = spacing / std::sqrt(2.0f);
    // A lattice of diagonal lines with a small diamond in every cell, centred on the card so
    // that the back reads the same either way up.
    card.paintRoundedRect(
        inset, inset, w - 2 * inset, h - 2 * inset, std::max(1.0f, r - inset), [&](int x, int y) {
            const float dx = static_cast<float>(x) + 0.5f - cx;
            const float dy = static_cast<float>(y) + 0.5f - cy;
            const float u = (dx + dy) / spacing + 0.5f;
            const float v = (dx - dy) / spacing + 0.5f;
            const float fu = u - std::floor(u);
            const float fv = v - std::floor(v);
            const float toLine = std::min(std::min(fu, 1 - fu), std::min(fv, 1 - fv)) * toPixels;
            const float toDot = std::max(std::abs(fu - 0.5f), std::abs(fv - 0.5f)) * toPixels;
            const float onLine = std::clamp(lineWidth / 2 - toLine + 0.5f, 0.0f, 1.0f);
            const float onDot = std::clamp(dotSize - toDot + 0.5f, 0.0f, 1.0f);
            return mix(mix(kBackBlue, kLattice, onLine), kLatticeDot, onDot);
        });
    const float border = inset + std::max(1.0f, std::round(0.05f * w));
    card.strokeRoundedRect(border, border, w - 2 * border, h - 2 * border,
                           std::max(1.0f, r - border), std::max(1.0f, std::round(0.014f * w)),
                           kWhite);
    return card;
}

Canvas drawSuit(Fonts& fonts, int suit, int width, int height, DeckColours colours) {
    Canvas picture(width, height);
    const Canvas symbol =
        fitSuit(fonts, suit, colours, static_cast<float>(width), static_cast<float>(height));
    picture.drawCentred(symbol, static_cast<float>(width) / 2, static_cast<float>(height) / 2);
    return picture;
}

Canvas drawRounded(int width, int height, float radius, Color colour) {
    Canvas picture(width, height);
    picture.fillRoundedRect(0, 0, static_cast<float>(width), static_cast<float>(height), radius,
                            colour);
    return picture;
}

Canvas drawDisc(int width, int height, Color colour) {
    Canvas picture(width, height);
    const float rx = static_cast<float>(width) / 2;
    const float ry = static_cast<float>(height) / 2;
    picture.fillEllipse(rx, ry, rx, ry, colour);
    return picture;
}

SDL_Texture* SpriteTextures::upload(const Canvas& picture) {
    SDL_Texture* texture = picture.toTexture(renderer_);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

SpriteTextures::Key SpriteTextures::deckKey(int index, int width, int height) const {
    return index == 0
               ? Key{SpriteKind::CardBack, 0, width, height, 0, packed(kWhite), DeckColours::Two}
               : Key{SpriteKind::CardFace, index, width, height, 0, packed(kWhite), colours_};
}

void SpriteTextures::setDecks(std::vector<std::pair<int, int>> sizes) {
    decks_ = std::move(sizes);
}

void SpriteTextures::keepDecks() {
    for (const auto& [width, height] : decks_) {
        for (int index = 0; index <= 24; ++index) {
            cache_.keep(deckKey(index, width, height));
        }
    }
}

bool SpriteTextures::drawAhead(double seconds) {
    const Uint64 start = SDL_GetPerformanceCounter();
    const auto budget =
        static_cast<Uint64>(seconds * static_cast<double>(SDL_GetPerformanceFrequency()));
    bool drew = false;
    for (const auto& [width, height] : decks_) {
        for (int index = 0; index <= 24; ++index) {
            const Key key = deckKey(index, width, height);
            if (cache_.has(key)) {
                continue;
            }
            if (drew && SDL_GetPerformanceCounter() - start >= budget) {
                return true;
            }
            cache_.putAside(key, make(key));
            drew = true;
        }
    }
    return drew;
}

bool SpriteTextures::paintsOwnColour(Sprite sprite, int radius) {
    return (sprite.kind == SpriteKind::Rounded && radius > 0) || sprite.kind == SpriteKind::Disc;
}

std::optional<SpriteTextures::Key> SpriteTextures::keyOf(Sprite sprite, int width, int height,
                                                         int radius, Color colour) const {
    const bool known =
        (sprite.kind == SpriteKind::CardFace && sprite.index >= 1 && sprite.index <= 24) ||
        (sprite.kind == SpriteKind::Suit && sprite.index >= 0 && sprite.index <= 3) ||
        (sprite.kind == SpriteKind::Speaker &&
         (sprite.index == kSpeakerSounding || sprite.index == kSpeakerSilent)) ||
        sprite.kind == SpriteKind::CardBack || sprite.kind == SpriteKind::Rounded ||
        sprite.kind == SpriteKind::Disc;
    // The felt is worked out by the painter's Felt as it is drawn, rather than kept as a
    // picture.
    if (!known || width <= 0 || height <= 0) {
        return std::nullopt;
    }
    // Only what changes the picture tells pictures apart.
    const bool inSuitColours =
        sprite.kind == SpriteKind::CardFace || sprite.kind == SpriteKind::Suit;
    const int index = inSuitColours || sprite.kind == SpriteKind::Speaker ? sprite.index : 0;
    if (!paintsOwnColour(sprite, radius)) {
        colour = kWhite;
    }
    return Key{sprite.kind,
               index,
               width,
               height,
               sprite.kind == SpriteKind::Rounded ? radius : 0,
               packed(colour),
               inSuitColours ? colours_ : DeckColours::Two};
}

SDL_Texture* SpriteTextures::make(const Key& key) {
    const Color colour{
        static_cast<std::uint8_t>(key.colour >> 16), static_cast<std::uint8_t>(key.colour >> 8),
        static_cast<std::uint8_t>(key.colour), static_cast<std::uint8_t>(key.colour >> 24)};
    switch (key.kind) {
        case SpriteKind::CardFace:
            return upload(drawCardFace(fonts_, key.index, key.width, key.height, key.deck));
        case SpriteKind::CardBack:
            return upload(drawCardBack(key.width, key.height));
        case SpriteKind::Suit:
            return upload(drawSuit(fonts_, key.index, key.width, key.height, key.deck));
        case SpriteKind::Rounded:
            return upload(
                drawRounded(key.width, key.height, static_cast<float>(key.radius), colour));
        case SpriteKind::Disc:
            return upload(drawDisc(key.width, key.height, colour));
        case SpriteKind::Speaker:
            return upload(drawSpeaker(key.width, key.height, key.index == kSpeakerSilent));
        case SpriteKind::None:
        case SpriteKind::Felt:
            break;
    }
    return nullptr;
}

SDL_Texture* SpriteTextures::get(Sprite sprite, int width, int height, int radius, Color colour) {
    const std::optional<Key> key = keyOf(sprite, width, height, radius, colour);
    if (!key) {
        return nullptr;
    }
    if (SDL_Texture* texture = cache_.find(*key)) {
        return texture;
    }
    SDL_Texture* texture = make(*key);
    if (key->kind == SpriteKind::CardFace || key->kind == SpriteKind::CardBack) {
        ++cardsDrawnInFrames_;
    }
    cache_.put(*key, texture);
    return texture;
}

bool SpriteTextures::ahead(Sprite sprite, int width, int height, int radius, Color colour,
                           bool makeIt) {
    const std::optional<Key> key = keyOf(sprite, width, height, radius, colour);
    if (!key) {
        return false;
    }
    if (cache_.has(*key)) {
        cache_.keep(*key);
        return false;
    }
    if (!makeIt) {
        return false;
    }
    cache_.putAside(*key, make(*key));
    return true;
}

}  // namespace stage::sdl
