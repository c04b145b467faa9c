#include <emscripten.h>

#include "stage/sdl/audio_output.h"

namespace stage::sdl {

// SDL's output in the page is a ScriptProcessorNode on its AudioContext, whose callback runs
// on the main thread for as long as the context runs. A suspended context calls nothing; it
// resumes in a few milliseconds, and the sound asked for meanwhile waits in its voice.
void restAudioOutput() {
    EM_ASM({
        const context = Module['SDL2'] && Module['SDL2'].audioContext;
        if (context && context.state == 'running') {
            context.suspend();
        }
    });
}

void wakeAudioOutput() {
    EM_ASM({
        const context = Module['SDL2'] && Module['SDL2'].audioContext;
        if (context && context.state == 'suspended') {
            context.resume();
        }
    });
}

}  // namespace stage::sdl
