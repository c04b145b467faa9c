#include "shell/menu.h"

#include "stage/stage.h"

void MenuBehaviourScript::triggerButton(int i) {
    if (i == 0) {
        stage_.requestScreen("Game");
    }
}
