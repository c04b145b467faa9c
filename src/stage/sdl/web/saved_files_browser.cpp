#include <emscripten.h>

#include <array>
#include <string>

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
                    // The game asks for the problem when it next says what is kept; the console
                    // hears of each kind once.
                    if (error) {
                        const problem = String((error && (error.name || error.message)) || error);
                        Module.persistProblem = problem;
                        Module.persistSaid = Module.persistSaid || {};
                        if (!Module.persistSaid[problem]) {
                            Module.persistSaid[problem] = true;
                            console.error('partners: the saved files could not be kept: ' +
                                          problem);
                        }
                    } else {
                        Module.persistProblem = "";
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

bool platformDataFolderHeldElsewhere() {
    return EM_ASM_INT({ return Module.dataHeldElsewhere ? 1 : 0; }) != 0;
}

std::string platformPersistProblem() {
    std::array<char, 256> text{};
    EM_ASM({ stringToUTF8(Module.persistProblem || "", $0, $1); }, text.data(), text.size());
    return text.data();
}

}  // namespace stage::sdl
