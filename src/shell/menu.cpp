/*
 * Maps a button's number to a screen name and asks the stage for it, keeping no state.
 */
#include "shell/menu.h"

#include "stage/stage.h"

void MenuBehaviourScript::triggerButton(int i) {
    if (i == 0) {
        stage_.requestScreen("Game");
    } else if (i == 1) {
        stage_.requestScreen("Help");
    } else if (i == 2) {
        stage_.requestScreen("Settings");
    } else if (i == 3) {
        stage_.requestScreen("Statistics");
    }
}
