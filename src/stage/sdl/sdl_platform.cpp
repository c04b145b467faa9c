#include "stage/sdl/sdl_platform.h"

#include <SDL.h>

#include "stage/sdl/saved_files.h"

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
    SDL_Log("%s", std::string(line).c_str());
}

void SdlPlatform::logError(std::string_view line) {
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s", std::string(line).c_str());
}

bool SdlPlatform::openUrl(const std::string& address) {
    return SDL_OpenURL(address.c_str()) == 0;
}

std::string SdlPlatform::dataFolder() const {
    return platformDataFolder();
}

void SdlPlatform::filesWritten() {
    persistDataFolder();
}

}  // namespace stage::sdl
