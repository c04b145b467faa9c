#include <emscripten.h>

#include "stage/sdl/pacing.h"
#include "stage/sdl/web/browser.h"

namespace stage::sdl {

// A wait stops the page's frames, and returns at once: the step ends, and the next one runs when
// input arrives (any touch, click, key, resize or change of visibility) or `ms` have passed.
// So a table that waits for the user costs the page nothing at all.
bool waitForEvent(SDL_Event& /*event*/, std::optional<int> ms) {
    if (!browser::maySleep()) {
        return false;
    }
    EM_ASM(
        {
            if (!Module.partnersWake) {
                Module.partnersWake = function() {
                    if (Module.partnersAsleep) {
                        Module.partnersAsleep = false;
                        clearTimeout(Module.partnersAlarm);
                        Module['_partners_wake']();
                    }
                };
                // In the capture phase, before SDL's own handlers queue the event for the
                // next step.
                for (const type of['pointerdown', 'pointermove', 'pointerup', 'touchstart',
                                   'touchmove', 'touchend', 'mousedown', 'mousemove', 'mouseup',
                                   'wheel', 'keydown', 'keyup', 'resize', 'orientationchange',
                                   'focus']) {
                    window.addEventListener(type, Module.partnersWake,
                                            {capture : true, passive : true});
                }
                document.addEventListener('visibilitychange', Module.partnersWake);
            }
            Module.partnersAsleep = true;
            if ($0 >= 0) {
                Module.partnersAlarm = setTimeout(Module.partnersWake, $0);
            }
        },
        ms ? *ms : -1);
    emscripten_pause_main_loop();
    return false;
}

void holdFrameRate(Uint64 /*lastPresent*/) {}

}  // namespace stage::sdl
