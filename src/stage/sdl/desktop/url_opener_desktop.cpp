#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "stage/sdl/url_opener.h"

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

bool openInBrowser(const std::string& address) {
    return openerFound() && SDL_OpenURL(address.c_str()) == 0;
}

}  // namespace stage::sdl
