#include "stage/sdl/sdl_platform.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "stage/log_text.h"
#include "stage/sdl/haptics.h"
#include "stage/sdl/saved_files.h"

namespace stage::sdl {

namespace {

// SDL opens addresses on a desktop Linux through xdg-open, in a grandchild process whose
// failure to start it never hears of: without xdg-open on the path it reports success and
// nothing opens. Elsewhere it asks the system itself, and hears its answer.
bool openerFound() {
#if defined(__linux__) && !defined(__ANDROID__)
    const char* path = std::getenv("PATH");
    const std::string folders = path != nullptr ? path : "";
    std::size_t start = 0;
    while (start <= folders.size()) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        // An empty entry is the current folder, as the shell reads it.
        const std::string folder = end > start ? folders.substr(start, end - start) : ".";
        if (::access((folder + "/xdg-open").c_str(), X_OK) == 0) {
            return true;
        }
        start = end + 1;
    }
    return false;
#else
    return true;
#endif
}

}  // namespace

SdlPlatform::SdlPlatform(bool mute) : mute_(mute), audio_(mute) {}

void SdlPlatform::openAudio() {
    audio_.ready();
}

void SdlPlatform::playSound(SoundId clip, float volume) {
    audio_.play(clip, volume);
    // Once is enough to explain the silence; a line per sound would drown the log.
    if (audio_.silent() && !toldSilent_) {
        toldSilent_ = true;
        log(mute_ ? std::string("sound: muted (--mute); playing silently")
                  : "sound: no audio device (" + audio_.failure() + "); playing silently");
    }
}

void SdlPlatform::pause(bool paused) {
    audio_.pause(paused);
}

void SdlPlatform::log(std::string_view line) {
    SDL_Log("%s", logText(line).c_str());
}

void SdlPlatform::logError(std::string_view line) {
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s", logText(line).c_str());
}

bool SdlPlatform::openUrl(const std::string& address) {
    return openerFound() && SDL_OpenURL(address.c_str()) == 0;
}

std::string SdlPlatform::dataFolder() {
    // The browser's persistent folder, where there is one.
    if (std::string folder = platformDataFolder(); !folder.empty()) {
        return folder;
    }
    // No organisation: the folder is named after the game alone.
    char* path = SDL_GetPrefPath("", "partners");
    if (path == nullptr) {
        log(std::string("data: the system gives the game no folder of its own (") + SDL_GetError() +
            ")");
        return {};
    }
    std::string folder = path;
    SDL_free(path);
    return folder;
}

void SdlPlatform::persistFiles() {
    persistDataFolder();
}

void SdlPlatform::vibrate(float seconds) {
    vibrateDevice(seconds);
}

}  // namespace stage::sdl
