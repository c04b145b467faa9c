#pragma once

#include <string>

namespace stage {
class Stage;
}
class MenuBehaviourScript;

// Builds the main menu: the game's title and its buttons, Play, How to play, Settings and
// Statistics; with a game kept in progress, Continue beside Play and the question Play asks.
// `keepingTrouble`, when not empty, is the line ("keepNote") at the foot of the screen that
// tells the player that not everything played is kept, and why.
void buildMenuScreen(stage::Stage& stage, MenuBehaviourScript& menu,
                     const std::string& keepingTrouble = "");
