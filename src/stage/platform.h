#pragma once

#include <string>
#include <string_view>

#include "stage/sound.h"

namespace stage {

// What differs between running headless and running in a window: where sounds go, where the
// log goes, how a web address is opened and where files are kept. Lives for the whole run of
// the app.
class Platform {
  public:
    virtual ~Platform() = default;
    virtual void playSound(SoundId clip, float volume) = 0;
    // Whether a sound played now can be heard: false when muted or without an audio device,
    // so that the game can say it is silent rather than show a sound switch that does
    // nothing. It may change while the game runs (a device opened after the first frame).
    virtual bool soundAudible() const { return true; }
    virtual void log(std::string_view line) = 0;
    // Whether a line logged now is kept or shown anywhere: when not, a caller need not make it.
    virtual bool keepsLog() const { return true; }
    virtual void logError(std::string_view line) = 0;
    // Returns false when the address could not be handed to a browser.
    virtual bool openUrl(const std::string& address) = 0;
    // The folder where this platform keeps the player's files between runs, or "" when it has
    // none.
    virtual std::string dataFolder() { return {}; }
    // Called after every change the game makes to the files in its data folder. Where files
    // live in memory until they are told to persist (a web page's storage), this is where they
    // go to lasting storage; on a desktop the change is on the disk already.
    virtual void persistFiles() {}
    // Whether another copy of the game (a second browser tab) holds the data folder, so that
    // this one must not write in it. Where the platform cannot tell, the folder's own lock does.
    virtual bool dataFolderHeldElsewhere() const { return false; }
    // Why the last copy of the data folder to lasting storage failed, in the storage's words
    // ("" when it did not, or when there is nothing to copy): a full quota, a refused database.
    virtual std::string persistProblem() const { return {}; }
};

}  // namespace stage
