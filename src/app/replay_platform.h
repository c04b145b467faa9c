#pragma once

#include <string>
#include <string_view>

#include "stage/platform.h"

// Stands between the screens and the real platform. While a screen is replayed to bring it
// back at a new size, what it did the first time (sounds, vibrations, log lines, a page opened)
// must not happen twice: the relay then keeps it all to itself.
class ReplayPlatform : public stage::Platform {
  public:
    explicit ReplayPlatform(stage::Platform& real) : real_(real) {}

    void setReplaying(bool replaying) { replaying_ = replaying; }
    bool replaying() const { return replaying_; }

    void playSound(stage::SoundId clip, float volume) override {
        if (!replaying_) {
            real_.playSound(clip, volume);
        }
    }
    void log(std::string_view line) override {
        if (!replaying_) {
            real_.log(line);
        }
    }
    bool keepsLog() const override { return !replaying_ && real_.keepsLog(); }
    void logError(std::string_view line) override {
        if (!replaying_) {
            real_.logError(line);
        }
    }
    void vibrate(float seconds) override {
        if (!replaying_) {
            real_.vibrate(seconds);
        }
    }
    bool soundAudible() const override { return real_.soundAudible(); }
    // Replayed, the page was opened already: it counts as opened.
    bool openUrl(const std::string& address) override {
        return replaying_ || real_.openUrl(address);
    }

  private:
    stage::Platform& real_;
    bool replaying_ = false;
};
