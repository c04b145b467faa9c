/*
 * Records what the game asks of the platform in place of doing it. Log lines pass through logText
 * before they are echoed or stored, and once a capped record is full, later entries are dropped
 * while the earliest stay.
 */
#include "stage/headless/headless_platform.h"

#include <iostream>

#include "stage/log_text.h"

namespace stage {

void HeadlessPlatform::playSound(SoundId clip, float volume) {
    if (sounds_.size() < limit_) {
        sounds_.push_back({clip, volume});
    }
}

void HeadlessPlatform::log(std::string_view line) {
    if (!keepsLog()) {
        return;  // nobody reads it: a simulation writes a line for every card played
    }
    const std::string text = logText(line);
    if (echoLog_) {
        std::clog << text << '\n';
    }
    if (logLines_.size() < limit_) {
        logLines_.push_back(text);
    }
}

void HeadlessPlatform::logError(std::string_view line) {
    const std::string text = logText(line);
    if (echoLog_) {
        // The prefix appears only in the echo; the stored line does not tell an error from an
        // ordinary one.
        std::clog << "error: " << text << '\n';
    }
    if (logLines_.size() < limit_) {
        logLines_.push_back(text);
    }
}

bool HeadlessPlatform::openUrl(const std::string& address) {
    openedUrls_.push_back(address);
    return !failOpeningUrls_;
}

// Empties the records but keeps the settings: audibility and failing addresses stay as they were
// set.
void HeadlessPlatform::clear() {
    sounds_.clear();
    logLines_.clear();
    openedUrls_.clear();
    persistCalls_ = 0;
    vibrations_.clear();
}

}  // namespace stage
