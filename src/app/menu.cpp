/*
 * Turns a button's number into a screen request or, when a game is kept, into showing or hiding
 * the question that stands before a new one.
 */
#include "app/menu.h"

#include "app/screen_names.h"
#include "stage/parking.h"
#include "stage/stage.h"

void MenuBehaviourScript::triggerButton(int i) {
    switch (i) {
        case kPlay:
            // buildMenuScreen makes newGamePanel only for a kept game, so this test also keeps
            // showQuestion from seeking a panel the menu lacks.
            if (savedGame_) {
                showQuestion(true);
            } else {
                stage_.requestScreen("Game");
            }
            break;
        case kHelp:
            stage_.requestScreen("Help");
            break;
        case kSettings:
            stage_.requestScreen("Settings");
            break;
        case kStatistics:
            stage_.requestScreen("Statistics");
            break;
        case kContinue:
            stage_.requestScreen(kContinueScreen);
            break;
        case kNewGame:
            stage_.requestScreen("Game");
            break;
        case kKeepGame:
            showQuestion(false);
            break;
        default:
            break;
    }
}

void MenuBehaviourScript::showQuestion(bool shown) {
    // A position is an object's centre: a 1280 by 800 stage gives (640, 400). Hiding only moves
    // both objects away, so the question can be shown again.
    const stage::Vec2 centre{static_cast<float>(stage_.width()) / 2,
                             static_cast<float>(stage_.height()) / 2};
    stage_.find("darkPanel").setPosition(shown ? centre : kDarkParked);
    stage_.find("newGamePanel").setPosition(shown ? centre : kParked);
}
