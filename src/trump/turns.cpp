#include "stage/stage.h"
#include "table/game_manager.h"

// Trump making and the tricks are not built yet: the deal hands over to these entry points,
// which for now only record that the table reached them.

void GameManager::showTrumpSelectionMsg() {
    stage_.log("trump making: the user speaks first");
}

stage::Routine GameManager::aiToChooseTrump() {
    stage_.log("trump making: seat " + std::to_string(turn) + " speaks first");
    co_return;
}

void GameManager::startPlay() {
    stage_.log("the tricks would start now");
}
