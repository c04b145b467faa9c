#pragma once

#include <string>
#include <vector>

#include "stage/platform.h"

namespace stage {

// The platform without a window: nothing is heard or opened, everything is recorded so that
// tests can read back which sounds played, what was logged, which address was asked for and
// how often files were to be persisted. It has no data folder of its own.
// Keeps at most `limit` entries of each record (a long simulation logs a great deal).
class HeadlessPlatform : public Platform {
  public:
    struct PlayedSound {
        SoundId clip;
        float volume;
    };

    explicit HeadlessPlatform(bool echoLog = false, std::size_t limit = 100000)
        : echoLog_(echoLog), limit_(limit) {}

    void playSound(SoundId clip, float volume) override;
    void log(std::string_view line) override;
    void logError(std::string_view line) override;
    bool keepsLog() const override { return echoLog_ || logLines_.size() < limit_; }
    bool openUrl(const std::string& address) override;
    void persistFiles() override { ++persistCalls_; }
    void vibrate(float seconds) override { vibrations_.push_back(seconds); }
    bool soundAudible() const override { return soundAudible_; }
    // As a muted run or one without an audio device, or as one whose device has opened.
    void setSoundAudible(bool audible) { soundAudible_ = audible; }

    const std::vector<PlayedSound>& sounds() const { return sounds_; }
    const std::vector<std::string>& logLines() const { return logLines_; }
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    // From now on every address is asked for and none opens, as on a system without a browser.
    void failOpeningUrls() { failOpeningUrls_ = true; }
    int persistCalls() const { return persistCalls_; }
    // The vibrations asked for, each by its length in seconds.
    const std::vector<float>& vibrations() const { return vibrations_; }
    void clear();

  private:
    bool echoLog_;
    std::size_t limit_;
    std::vector<PlayedSound> sounds_;
    std::vector<std::string> logLines_;
    std::vector<std::string> openedUrls_;
    bool failOpeningUrls_ = false;
    int persistCalls_ = 0;
    std::vector<float> vibrations_;
    bool soundAudible_ = true;
};

}  // namespace stage
