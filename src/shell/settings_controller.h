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
    SettingsController(stage::Stage& stage, PlayerSettings& settings)
        : stage_(stage), settings_(settings) {}

    const PlayerSettings& settings() const { return settings_; }
    void toggleSound();
    // One of kSpeeds; any other speed is refused and changes nothing.
    void setSpeed(float speed);
    void toggleFourColourDeck();
    void toggleLargePrint();
    void toggleGroupTrumps();
    // Back to the menu.
    void back();

    std::function<void()> changed;

  private:
    void toggle(bool PlayerSettings::*setting);

    stage::Stage& stage_;
    PlayerSettings& settings_;
};
