#pragma once

namespace stage {
class Stage;
}
class SettingsController;

// Builds the Settings screen: a row for each of the player's settings, its switch on the right
// ("soundSwitch", "speed0.5" .. "speed4", "deckSwitch", "printSwitch", "trumpsSwitch"), and a
// back button "backBtn". The switches show the settings as they are now and after each change;
// the sound row's name, "soundName", says so while the game can make no sound.
void buildSettingsScreen(stage::Stage& stage, SettingsController& settings);
