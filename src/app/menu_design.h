#pragma once

namespace stage {
class Stage;
}
class MenuBehaviourScript;

// Builds the main menu: the game's title and its Play button.
void buildMenuScreen(stage::Stage& stage, MenuBehaviourScript& menu);
