/*
 * Joins a font's name to a folder and hands back the path only if a regular file is there.
 */
#include "stage/sdl/fonts.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace stage::sdl {

namespace {

constexpr const char* kDefaultFontDir = "/usr/share/fonts/truetype/dejavu";

}  // namespace

std::string fontFile(const char* name) {
    const char* dir = std::getenv("PARTNERS_FONT_DIR");
    // A variable set to nothing counts as unset; joined as it is, it would leave a path relative
    // to the current folder.
    const std::filesystem::path path =
        std::filesystem::path(dir != nullptr && *dir != '\0' ? dir : kDefaultFontDir) / name;
    if (!std::filesystem::is_regular_file(path)) {
        throw std::runtime_error("font not found: " + path.string() +
                                 " (install the package fonts-dejavu-core)");
    }
    return path.string();
}

}  // namespace stage::sdl
