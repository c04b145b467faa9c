#include "stage/headless/headless_platform.h"

#include <iostream>

namespace stage {

void HeadlessPlatform::playSound(SoundId clip, float volume) {
    if (sounds_.size() < limit_) {
        sounds_.push_back({clip, volume});
    }
}

void HeadlessPlatform::log(std::string_view line) {
    if (echoLog_) {
        std::clog << line << '\n';
    }
    if (logLines_.size() < limit_) {
        logLines_.emplace_back(line);
    }
}

void HeadlessPlatform::logError(std::string_view line) {
    if (echoLog_) {
        std::clog << "error: " << line << '\n';
    }
    if (logLines_.size() < limit_) {
        logLines_.emplace_back(line);
    }
}

bool HeadlessPlatform::openUrl(const std::string& address) {
    openedUrls_.push_back(address);
    return true;
}

void HeadlessPlatform::clear() {
    sounds_.clear();
    logLines_.clear();
    openedUrls_.clear();
    persistCalls_ = 0;
}

}  // namespace stage
