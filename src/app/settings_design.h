#pragma once

#include <span>

#include "app/settings_rows.h"

namespace stage {
class Stage;
}
class SettingsController;

// Builds the Settings screen: a row for each of `rows` in the panel "settingsPanel", its words
// ("soundName") on the left and its buttons on the right, tagged as the row says
// ("soundSwitch", "speed0.5" .. "speed4", "deckSwitch", "printSwitch", "trumpsSwitch"), and a
// back button "backBtn". The buttons show the settings as they are now and after each change;
// the sound row's words say so while the game can make no sound. Where the words do not fit
// beside the buttons they take a line above them, and where the rows do not fit the screen the
// panel scrolls them.
void buildSettingsScreen(stage::Stage& stage, SettingsController& settings,
                         std::span<const SettingRow> rows = settingRows());
