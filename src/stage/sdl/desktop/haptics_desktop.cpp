#include "stage/sdl/haptics.h"

namespace stage::sdl {

// A desktop has nothing to vibrate.
void vibrateDevice(float /*seconds*/) {}

}  // namespace stage::sdl
