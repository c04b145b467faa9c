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

Fonts::Fonts() {
    regular_.file = fontFile("DejaVuSans.ttf");
    bold_.file = fontFile("DejaVuSans-Bold.ttf");
    if (TTF_Init() != 0) {
        throw std::runtime_error(std::string("could not start SDL_ttf: ") + TTF_GetError());
    }
}

Fonts::~Fonts() {
    // Fonts must close before the last TTF_Quit tears FreeType down.
    for (Face* face : {&regular_, &bold_}) {
        if (face->font != nullptr) {
            TTF_CloseFont(face->font);
        }
    }
    TTF_Quit();
}

TTF_Font* Fonts::get(int px, bool bold) {
    px = std::clamp(px, 1, kLargestPx);
    Face& face = bold ? bold_ : regular_;
    if (face.font == nullptr) {
        face.bytes.emplace(face.file);
        SDL_RWops* source =
            SDL_RWFromConstMem(face.bytes->data(), static_cast<int>(face.bytes->size()));
        face.font = source != nullptr ? TTF_OpenFontRW(source, 1, px) : nullptr;
        if (face.font == nullptr) {
            throw std::runtime_error("could not open font " + face.file + ": " + TTF_GetError());
        }
        face.px = px;
    } else if (face.px != px) {
        if (TTF_SetFontSize(face.font, px) != 0) {
            throw std::runtime_error("could not size font " + face.file + ": " + TTF_GetError());
        }
        face.px = px;
    }
    return face.font;
}

}  // namespace stage::sdl
