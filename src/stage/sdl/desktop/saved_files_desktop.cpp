#include "stage/sdl/saved_files.h"

namespace stage::sdl {

std::string platformDataFolder() {
    return {};
}

void persistDataFolder() {}

}  // namespace stage::sdl
