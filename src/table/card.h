#pragma once

#include <cstdint>
#include <string>

#include "stage/sprite.h"

namespace stage {
class StageObject;
}
class GameManager;

// The record a card object carries: which card of the deck it shows this hand, the suit and
// rank that follow from that, its trump rank once trump is made, and whether it lies face up.
// A card never moves itself; the table moves its object and tells it when to turn.
class Card {
  public:
    static constexpr std::int32_t kFaceDown = 0;
    static constexpr std::int32_t kFaceUp = 1;

    // The card object starts with the table screen: face up, and tied to its table.
    void start(GameManager& manager, stage::StageObject& object);

    std::int32_t cardValue() const { return cardValue_; }
    // Sets the value and with it the suit and rank; a value outside 1..24 leaves them as they
    // were. Suit and rank have no setters: they only ever follow the value.
    void setCardValue(std::int32_t value);
    const std::string& suit() const { return suit_; }
    std::int32_t rank() const { return rank_; }

    std::int32_t state = kFaceUp;
    std::int32_t frank = 0;  // trump rank this hand; 0 until trump is made
    stage::Sprite cardBack;
    stage::Sprite cardFace;

    // Takes the back and the face of the current value from the table, then shows the side
    // that `state` says.
    void setupGraphics();
    // Shows the back for state 0, the face for state 1, and leaves any other value alone.
    void flipCard();

    stage::StageObject& object() const { return *object_; }

  private:
    std::int32_t cardValue_ = 0;
    std::string suit_;
    std::int32_t rank_ = 0;
    GameManager* manager_ = nullptr;
    stage::StageObject* object_ = nullptr;
};
