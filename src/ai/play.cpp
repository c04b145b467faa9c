#include <vector>

#include "ai/choose_card.h"
#include "stage/stage.h"
#include "table/game_manager.h"
#include "table/seats.h"

namespace {
int throwOf(const GameManager& t, int seat) {
    switch (seat) {
        case 1:
            return t.myThrow;
        case 2:
            return t.ai1Throw;
        case 3:
            return t.ai2Throw;
        default:
            return t.ai3Throw;
    }
}
}  // namespace

void GameManager::playAI() {
    if (turn < 2 || turn > 4) {
        return;
    }
    // The trick so far: every seat from the leader up to the one before this seat.
    TrickPicture trick;
    for (int k = turner; k != turn; k = k % 4 + 1) {
        const int thrown = throwOf(*this, k);
        if (thrown != kNoCard) {
            trick.suits[static_cast<std::size_t>(k - 1)] = card(thrown).suit();
            trick.franks[static_cast<std::size_t>(k - 1)] = card(thrown).frank;
        }
    }
    // The partner sits out while the user plays alone; seat 4 sees in its place the suit of the
    // user's last card at no strength (no suit before the user has ever played or discarded).
    if (meAlone && turn == 4 && (turner == 1 || turner == 2)) {
        trick.suits[2] = myThrow != kNoCard ? card(myThrow).suit() : "";
        trick.franks[2] = 0;
    }

    const std::vector<int>& list = this->*seatFields(turn).cardsList;
    SeatHand hand;
    for (std::size_t slot = 0; slot < 5; ++slot) {
        hand.entries[slot] = list.at(slot);
        if (list[slot] != kPlayed) {
            hand.suits[slot] = card(list[slot]).suit();
            hand.franks[slot] = card(list[slot]).frank;
        }
    }
    std::vector<std::string> lines;
    const int slot = chooseCardSlot(hand, trick, turner, turn, trump, &lines);
    for (const std::string& line : lines) {
        stage_.log(line);
    }
    throwMe(hand.entries[static_cast<std::size_t>(slot)]);
    whoNext();
}
