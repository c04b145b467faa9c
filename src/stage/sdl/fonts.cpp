#include "stage/sdl/fonts.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace stage::sdl {

namespace {

constexpr const char* kDefaultFontDir = "/usr/share/fonts/truetype/dejavu";
// Far beyond any screen; keeps a runaway size from asking FreeType for gigabytes.
constexpr int kLargestPx = 2048;

std::string fontFile(const char* name) {
    const char* dir = std::getenv("PARTNERS_FONT_DIR");
    const std::filesystem::path path =
        std::filesystem::path(dir != nullptr && *dir != '\0' ? dir : kDefaultFontDir) / name;
    if (!std::filesystem::is_regular_file(path)) {
        throw std::runtime_error("font not found: " + path.string() +
                                 " (install the package fonts-dejavu-core)");
    }
    return path.string();
}

}  // namespace

Fonts::Fonts() : regular_(fontFile("DejaVuSans.ttf")), bold_(fontFile("DejaVuSans-Bold.ttf")) {
    if (TTF_Init() != 0) {
        throw std::runtime_error(std::string("could not start SDL_ttf: ") + TTF_GetError());
    }
}

Fonts::~Fonts() {
    // Fonts must close before the last TTF_Quit tears FreeType down.
    for (auto& [key, font] : open_) {
        TTF_CloseFont(font);
    }
    TTF_Quit();
}

TTF_Font* Fonts::get(int px, bool bold) {
    px = std::clamp(px, 1, kLargestPx);
    const auto key = std::make_pair(px, bold);
    if (auto it = open_.find(key); it != open_.end()) {
        return it->second;
    }
    const std::string& file = bold ? bold_ : regular_;
    TTF_Font* font = TTF_OpenFont(file.c_str(), px);
    if (font == nullptr) {
        throw std::runtime_error("could not open font " + file + ": " + TTF_GetError());
    }
    open_.emplace(key, font);
    return font;
}

}  // namespace stage::sdl
