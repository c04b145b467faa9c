#pragma once

#include <string>
#include <string_view>

#include "stage/platform.h"
#include "stage/sdl/audio.h"

namespace stage::sdl {

// The platform of a windowed run: sounds go to the audio device, the log to SDL's log,
// addresses to the system browser, files to the user's data folder. Opened after the window, whose
// SDL_Init it relies on.
class SdlPlatform : public stage::Platform {
  public:
    // Muted, the audio device is left closed.
    explicit SdlPlatform(bool mute = false);
    // Opens the audio device, which the first sound would otherwise do, and takes the clips
    // once they are made; best called once the first frame is up, since it takes longer than
    // the frame. Where the clips are made a call at a time (the browser), call it every frame.
    void openAudio();
    // The audio is open with its clips, or silent: openAudio has nothing more to do.
    bool audioSettled() const { return audio_.settled(); }

    void playSound(stage::SoundId clip, float volume) override;
    // Until the device has been tried, sound is taken to come: a device is there on nearly
    // every machine, and the sound button should not show silence for the moment it opens.
    bool soundAudible() const override { return !mute_ && !audio_.silent(); }
    void log(std::string_view line) override;
    void logError(std::string_view line) override;
    bool openUrl(const std::string& address) override;
    // The user's own data folder for the game (on Linux under XDG_DATA_HOME), made if need be.
    std::string dataFolder() override;
    void persistFiles() override;
    bool dataFolderHeldElsewhere() const override;
    std::string persistProblem() const override;

    // For while the app is in the background: sounding clips hold, new ones are dropped.
    void pause(bool paused);
    // How many clips have begun to sound in the output.
    int clipsHeard() const { return audio_.clipsHeard(); }

  private:
    bool mute_;
    Audio audio_;
    bool toldSilent_ = false;
};

}  // namespace stage::sdl
