#include <emscripten.h>

#include "stage/sdl/saved_files.h"

namespace stage::sdl {

std::string platformDataFolder() {
    return "/data";
}

void persistDataFolder() {
    // One copy at a time: a write during a copy asks for one more after it, which takes
    // everything written meanwhile.
    EM_ASM({
        const save = function() {
            Module.savingFiles = true;
            Module.saveAgain = false;
            FS.syncfs(
                false, function(error) {
                    if (error) {
                        console.error('partners: the saved files could not be kept: ' + error);
                    }
                    Module.savingFiles = false;
                    if (Module.saveAgain) {
                        save();
                    }
                });
        };
        if (Module.savingFiles) {
            Module.saveAgain = true;
        } else {
            save();
        }
    });
}

}  // namespace stage::sdl
