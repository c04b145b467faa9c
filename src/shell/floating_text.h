#pragma once

#include <string>

#include "stage/geometry.h"
#include "stage/resources.h"

namespace stage {
class Stage;
class StageObject;
}  // namespace stage

// A popup's driver: when its copy becomes active it arranges for the copy to remove itself
// after the first clip of its animation player, and finds the label it writes to.
class FloatingText {
  public:
    FloatingText(stage::Stage& stage, stage::StageObject& popup);
    void SetText(const std::string& text);

  private:
    stage::StageObject* damageText_ = nullptr;
};

// Makes the short words that pop up beside a seat ("Pass", "I Order it Up" ...). Its template
// lasts for the whole run of the app, so one controller serves every visit of the table; the
// canvas is found again at each visit, since the old one went with its screen.
class FloatingTextController {
  public:
    // Once per start of the table screen.
    void Initialize(stage::Stage& stage);
    // A popup beside `location`, on its side toward the middle of the screen, with `text` on
    // it, inside the screen.
    void CreateFloatingText(const std::string& text, const stage::StageObject& location);
    // A popup over the spot `at`, inside the screen.
    void CreateFloatingTextAt(const std::string& text, stage::Vec2 at);

  private:
    stage::StageObject& make(const std::string& text);
    static stage::Vec2 pillOf(const stage::StageObject& popup);
    static float riseOf(const stage::StageObject& popup);
    void place(stage::StageObject& popup, stage::Vec2 at);

    const stage::Template* popupText_ = nullptr;
    stage::Stage* stage_ = nullptr;
    stage::StageObject* canvas_ = nullptr;
};
