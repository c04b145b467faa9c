#include <string>

#include "stage/stage.h"
#include "table/game_manager.h"

// Leaving the table puts the game in progress aside, so the table asks first; a game already
// over is left at once. Asked again while the question is open, it is the same as Stay.
void GameManager::triggerBack() {
    if (GameOver) {
        stage_.requestScreen("Menu");
    } else if (isShown(Dialog::Leave)) {
        stayInGame();
    } else {
        show(Dialog::Leave);
    }
}

void GameManager::leaveGame() {
    stage_.log("the game was left in hand " + std::to_string(round + 1));
    stage_.requestScreen("Menu");
}

void GameManager::stayInGame() {
    hide(Dialog::Leave);
}
