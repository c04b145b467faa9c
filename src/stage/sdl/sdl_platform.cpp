#include "stage/sdl/sdl_platform.h"

#include <SDL.h>

#include <string>

#include "stage/log_text.h"
#include "stage/sdl/saved_files.h"
#include "stage/sdl/url_opener.h"

namespace stage::sdl {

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
    return openInBrowser(address);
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

bool SdlPlatform::dataFolderHeldElsewhere() const {
    return platformDataFolderHeldElsewhere();
}

std::string SdlPlatform::persistProblem() const {
    return platformPersistProblem();
}

}  // namespace stage::sdl
