#include "stage/sdl/sdl_platform.h"

#include <SDL.h>

namespace stage::sdl {

void SdlPlatform::playSound(SoundId, float) {
    // Once is enough to explain the silence; a line per sound would drown the log.
    if (!toldSilent_) {
        toldSilent_ = true;
        log("sound: no audio output in this build; playing silently");
    }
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

}  // namespace stage::sdl
