#include "stage/sdl/audio_output.h"

namespace stage::sdl {

// SDL's audio thread mixes the silence away from the game's frames.
void restAudioOutput() {}
void wakeAudioOutput() {}

}  // namespace stage::sdl
