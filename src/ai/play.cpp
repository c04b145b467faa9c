/*
 * Plays one card for the computer seat whose turn it is: its decision gives a hand slot, whose
 * card is thrown before the turn passes on.
 */
#include <string>
#include <vector>

#include "rules/seat_decisions.h"
#include "stage/stage.h"
#include "table/game_manager.h"

void GameManager::playAI() {
    if (course_.phase() != rules::Phase::Playing || turn < 2 || turn > 4) {
        return;
    }
    std::vector<std::string> lines;
    rules::SeatView view = seatView(turn);
    view.log = stage_.keepsLog() ? &lines : nullptr;
    const int slot = seatDecisions(turn).plays(view);
    for (const std::string& line : lines) {
        stage_.log(line);
    }
    throwMe(view.hand.entries[static_cast<std::size_t>(slot)]);
    whoNext();
}
