#pragma once

#include <cstddef>
#include <functional>

#include "app/settings.h"

namespace stage {
class Stage;
}
struct SettingRow;

// The Settings screen's controller: each button of a row (see settingRows()) sets that row's
// setting, which the app keeps; `changed` then lets the screen show the new state.
class SettingsController {
  public:
    SettingsController(stage::Stage& stage, PlayerSettings& settings);

    const PlayerSettings& settings() const { return settings_; }
    // Sets the row's setting to its option `option`; an option the row does not have is
    // refused and changes nothing.
    void choose(const SettingRow& row, std::size_t option);
    // A switch's tap: on becomes off, off becomes on.
    void turnOver(const SettingRow& row);
    // Back to the menu.
    void back();
    // The per-frame call: whether sound can be heard may change at any frame (an audio device
    // opened late), and the screen shows it.
    void tick();

    std::function<void()> changed;
    // Called at every frame, for what the screen keeps up with by itself (its scroll bar).
    std::function<void()> everyFrame;

  private:
    stage::Stage& stage_;
    PlayerSettings& settings_;
    bool soundAudible_;
};
