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
        // The game asks for the problem when it next says what is kept; the console hears of
        // each kind once.
        const failed = function(problem) {
            Module.persistProblem = problem;
            Module.persistSaid = Module.persistSaid || {};
            if (!Module.persistSaid[problem]) {
                Module.persistSaid[problem] = true;
                console.error('partners: the saved files could not be kept: ' + problem);
            }
        };
        const save = function() {
            Module.savingFiles = true;
            Module.saveAgain = false;
            let answered = false;
            // A transaction that the quota aborts may never call back: after a while the copy
            // counts as failed, and the next write tries again.
            const watch = setTimeout(
                function() {
                    if (answered) {
                        return;
                    }
                    answered = true;
                    const said = function(full) {
                        failed(full ? 'QuotaExceededError' : 'the storage did not answer');
                    };
                    if (navigator.storage && navigator.storage.estimate) {
                        navigator.storage.estimate()
                            .then(function(e) { said(e.usage >= e.quota); })
                            .catch(function() { said(false); });
                    } else {
                        said(false);
                    }
                    Module.savingFiles = false;
                },
                5000);
            FS.syncfs(
                false, function(error) {
                    if (answered) {
                        return;
                    }
                    answered = true;
                    clearTimeout(watch);
                    if (error) {
                        failed(String((error && (error.name || error.message)) || error));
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
