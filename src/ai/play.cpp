#include "stage/stage.h"
#include "table/game_manager.h"

// The computer seats' choice of card arrives with the tricks; until then the table records
// that a seat's card was due.
void GameManager::playAI() {
    stage_.log("seat " + std::to_string(turn) + " is to play");
}
