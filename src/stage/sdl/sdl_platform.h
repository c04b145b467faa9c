#pragma once

#include <string>
#include <string_view>

#include "stage/platform.h"

namespace stage::sdl {

// The platform of a windowed run: the log goes to SDL's log, addresses to the system browser.
// This build has no audio output yet, so sounds are silent.
class SdlPlatform : public stage::Platform {
  public:
    void playSound(stage::SoundId clip, float volume) override;
    void log(std::string_view line) override;
    void logError(std::string_view line) override;
    bool openUrl(const std::string& address) override;

  private:
    bool toldSilent_ = false;
};

}  // namespace stage::sdl
