#include <emscripten.h>

#include <cmath>

#include "stage/sdl/haptics.h"

namespace stage::sdl {

void vibrateDevice(float seconds) {
    // Only where the browser offers it (not on a desktop, nor in Safari); a page not yet
    // touched may refuse, which is no error.
    EM_ASM(
        {
            if (navigator.vibrate) {
                navigator.vibrate($0);
            }
        },
        static_cast<int>(std::lround(seconds * 1000)));
}

}  // namespace stage::sdl
