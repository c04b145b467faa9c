#pragma once

#include <string>
#include <string_view>

#include "stage/sound.h"

namespace stage {

// What differs between running headless and running in a window: where sounds go, where the
// log goes and how a web address is opened. Lives for the whole run of the app.
class Platform {
  public:
    virtual ~Platform() = default;
    virtual void playSound(SoundId clip, float volume) = 0;
    virtual void log(std::string_view line) = 0;
    virtual void logError(std::string_view line) = 0;
    // Returns false when the address could not be handed to a browser.
    virtual bool openUrl(const std::string& address) = 0;
    // The folder for the files the game keeps between runs, where the platform decides it (in
    // the browser, the page's persistent folder); empty where the game chooses its own.
    virtual std::string dataFolder() const { return {}; }
    // To be called once the game has written files in its data folder: the browser then copies
    // them to its lasting storage. Elsewhere they are on disk already and nothing happens.
    virtual void filesWritten() {}
};

}  // namespace stage
