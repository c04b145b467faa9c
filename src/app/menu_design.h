#pragma once

namespace stage {
class Stage;
}
class MenuBehaviourScript;

// Builds the main menu: the game's title and its buttons, Play, How to play, Settings and
// Statistics; with a game kept in progress, Continue beside Play and the question Play asks.
void buildMenuScreen(stage::Stage& stage, MenuBehaviourScript& menu);
