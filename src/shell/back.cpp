#include "stage/stage.h"
#include "table/game_manager.h"

// Leaving the table ends the game in progress: the screen goes, the game with it.
void GameManager::triggerBack() {
    stage_.requestScreen("Menu");
}
