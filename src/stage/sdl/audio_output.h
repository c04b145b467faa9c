#pragma once

namespace stage::sdl {

// Where the audio device's output can rest while nothing sounds. In the browser SDL mixes each
// buffer on the page's main thread, silence too, every 21 ms: resting suspends the page's audio,
// and waking resumes it before the next sound is mixed. On the desktop SDL mixes on a thread
// of its own, and both do nothing. Which of the two is built is the build's choice of file.
void restAudioOutput();
void wakeAudioOutput();

}  // namespace stage::sdl
