#pragma once

#include <cstdint>

namespace stage {

// What a picture shows. The back-ends own the actual pixels: the SDL back-end draws every kind
// itself at start-up, sized for the screen, so the game ships no art files.
enum class SpriteKind : std::uint8_t {
    None,      // nothing is drawn (an empty holder)
    CardFace,  // index = card value 1..24
    CardBack,
    Suit,     // index 0..3 = clubs, diamonds, hearts, spades
    Felt,     // the table cloth
    Rounded,  // a rounded rectangle in the object's colour (panels, buttons, badges)
    Disc,     // a filled circle in the object's colour (the turn marker)
    Speaker,  // index kSpeakerSounding or kSpeakerSilent (struck through), in the object's colour
};

inline constexpr int kSpeakerSounding = 0;
inline constexpr int kSpeakerSilent = 1;

// The suits' colours on the cards and suit signs: red and black, or four, one for each suit.
enum class DeckColours : std::uint8_t { Two, Four };

struct Sprite {
    SpriteKind kind = SpriteKind::None;
    int index = 0;

    friend bool operator==(Sprite, Sprite) = default;
};

}  // namespace stage
