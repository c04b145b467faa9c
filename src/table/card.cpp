#include "table/card.h"

#include <stdexcept>

#include "rules/card_value.h"
#include "stage/stage_object.h"
#include "table/game_manager.h"

void Card::start(GameManager& manager, stage::StageObject& object) {
    state = kFaceUp;
    manager_ = &manager;
    object_ = &object;
}

void Card::setCardValue(std::int32_t value) {
    cardValue_ = value;
    if (value < 1 || value > rules::kDeckSize) {
        return;
    }
    // One letter, for a card of the deck; assigned as a character, which GCC's -O3 does not
    // mistake for an overlapping copy as it does a one-letter view.
    suit_.assign(1, rules::suitOf(value).front());
    rank_ = rules::rankOf(value);
}

void Card::setupGraphics() {
    if (manager_ == nullptr) {
        throw std::logic_error("a card was dealt before its object started");
    }
    cardBack = manager_->getCardBack();
    cardFace = manager_->getCardFace(cardValue_);
    flipCard();
}

void Card::flipCard() {
    if (state == kFaceDown) {
        object_->sprite = cardBack;
    } else if (state == kFaceUp) {
        object_->sprite = cardFace;
    }
}
