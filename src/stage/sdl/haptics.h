#pragma once

namespace stage::sdl {

// A short vibration of the device: the browser's navigator.vibrate where the page offers it;
// the desktop has nothing to vibrate.
void vibrateDevice(float seconds);

}  // namespace stage::sdl
