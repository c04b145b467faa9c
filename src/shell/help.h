#pragma once

#include <string>

namespace stage {
class Stage;
}

// Only these kinds of address leave the game for the browser: http, https and file.
bool openableAddress(const std::string& address);

// The help screen's controller.
class HelpBehaviourScript {
  public:
    HelpBehaviourScript(stage::Stage& stage, std::string helpDocumentAddress)
        : stage_(stage), address_(std::move(helpDocumentAddress)) {}
    // The help text opens at its top.
    void Start();
    // Back to the menu.
    void triggerButton();
    // The help document, in the system's browser; when none can be opened, the address is
    // shown to open by hand.
    void OpenURL();

  private:
    void showAddressToOpenByHand();

    stage::Stage& stage_;
    std::string address_;
};
