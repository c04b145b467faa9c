#pragma once

#include <string>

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

// Makes the short words that pop up over a seat ("Pass", "I Order it Up" ...). Its template
// and its log line last for the whole run of the app, so one controller serves every visit of
// the table; the canvas is found again at each visit, since the old one went with its screen.
class FloatingTextController {
  public:
    // Once per start of the table screen.
    void Initialize(stage::Stage& stage);
    // A popup over the position of `location`, with `text` on it.
    void CreateFloatingText(const std::string& text, const stage::StageObject& location);

  private:
    const stage::Template* popupText_ = nullptr;
    stage::Stage* stage_ = nullptr;
    stage::StageObject* canvas_ = nullptr;
};
