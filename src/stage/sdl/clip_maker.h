#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "stage/sound_synth.h"

namespace stage::sdl {

// The rate, format and channel count of the opened audio device.
struct DeviceSpec {
    int frequency = 0;
    SDL_AudioFormat format = 0;
    int channels = 0;
};

// Each clip's bytes in the device's format.
using ClipSamples = std::array<std::vector<std::uint8_t>, kAllSounds.size()>;

// Makes one clip in the device's own rate and format, so that nothing is resampled or converted
// while the game runs. Throws std::runtime_error, in SDL's words, when SDL cannot convert it.
std::vector<std::uint8_t> makeClip(SoundId clip, DeviceSpec device);

// Makes every clip away from the frames that must not wait for them. Where there are threads
// (the desktop) a worker makes them all at once; where there are none (the browser) each call
// of poll() makes one, so that no single frame carries them all. Which of the two is built is
// the build's choice of source file, not an #ifdef.
class ClipMaker {
  public:
    virtual ~ClipMaker() = default;
    // Every clip once all are made; empty until then. Throws what makeClip throws.
    virtual std::optional<ClipSamples> poll() = 0;
};

std::unique_ptr<ClipMaker> startMakingClips(DeviceSpec device);

}  // namespace stage::sdl
