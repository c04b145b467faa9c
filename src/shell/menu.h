#pragma once

namespace stage {
class Stage;
}

// The main menu's controller: its buttons pass their number.
class MenuBehaviourScript {
  public:
    explicit MenuBehaviourScript(stage::Stage& stage) : stage_(stage) {}
    // 0: to the table; 1: to the help screen; 2: to the settings; 3: to the statistics. Any
    // other number does nothing.
    void triggerButton(int i);

  private:
    stage::Stage& stage_;
};
