#pragma once

#include <functional>

#include "app/settings.h"

namespace stage {
class Stage;
}

// The Settings screen's controller: each of its buttons changes one of the player's settings,
// which the app keeps; `changed` then lets the screen show the new state.
class SettingsController {
  public:
    SettingsController(stage::Stage& stage, PlayerSettings& settings);

    const PlayerSettings& settings() const { return settings_; }
    void toggleSound();
    // One of kSpeeds; any other speed is refused and changes nothing.
    void setSpeed(float speed);
    void toggleFourColourDeck();
    void toggleLargePrint();
    void toggleGroupTrumps();
    // Back to the menu.
    void back();
    // The per-frame call: whether sound can be heard may change at any frame (an audio device
    // opened late), and the screen shows it.
    void tick();

    std::function<void()> changed;

  private:
    void toggle(bool PlayerSettings::*setting);

    stage::Stage& stage_;
    PlayerSettings& settings_;
    bool soundAudible_;
};
