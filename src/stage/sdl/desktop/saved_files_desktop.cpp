/*
 * Gives the desktop's fixed answers about the data folder, keeping no state.
 */
#include "stage/sdl/saved_files.h"

namespace stage::sdl {

std::string platformDataFolder() {
    return {};
}

void persistDataFolder() {}

bool platformDataFolderHeldElsewhere() {
    return false;
}

std::string platformPersistProblem() {
    return {};
}

}  // namespace stage::sdl
