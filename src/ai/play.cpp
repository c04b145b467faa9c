#include <array>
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
    std::array<ThrownCard, 4> cardsOnTable;
    std::array<const ThrownCard*, 4> thrown{};
    for (int seat = 1; seat <= 4; ++seat) {
        const int index = throwOf(*this, seat);
        if (index != kNoCard) {
            const auto at = static_cast<std::size_t>(seat - 1);
            cardsOnTable[at] = {card(index).suit(), card(index).frank};
            thrown[at] = &cardsOnTable[at];
        }
    }
    const TrickPicture trick = trickSoFar(thrown, turner, turn, meAlone);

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
