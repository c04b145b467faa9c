#pragma once

#include <array>
#include <cstdint>
#include <future>
#include <string>
#include <vector>

#include "stage/sound.h"
#include "stage/sound_synth.h"

struct Mix_Chunk;

namespace stage::sdl {

// The table's sound output. The ten clips are made once and mixed on a few channels, so that a
// card's tap does not cut short the chime still ringing before it. With no audio device, or when
// muted, it is inactive and every call does nothing.
//
// Making the clips and opening the device take several times as long as opening the window, so
// neither holds up the first picture: the device opens when asked to, once the first frame is up
// (or at the first sound, should one come sooner), and the clips are made meanwhile on a worker
// thread, to be handed to the device at the first sound.
class Audio {
  public:
    explicit Audio(bool mute);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Opens the device and starts making the clips. Only the first call does anything.
    void open();
    // Opens the device if need be and gives it the clips, waiting for them if they are still
    // being made. False when there is no sound to be had: muted, no device, a clip not loaded.
    bool ready();
    // Why the device could not be opened or the clips not loaded into it, mostly in SDL's own
    // words. Empty when ready, muted, or not opened yet.
    const std::string& failure() const { return failure_; }

    // Starts `clip` once at `volume`, 0 to 1. Dropped while paused, and when every channel is
    // busy: among that many sounds one more would not be heard.
    void play(SoundId clip, float volume);
    // Holds every sounding clip where it is, for while the app is in the background, or lets
    // them play on.
    void pause(bool paused);

  private:
    using Clips = std::array<std::vector<std::int16_t>, kAllSounds.size()>;

    bool load(Clips clips, std::string& error);
    void close();

    bool opened_ = false;
    bool loaded_ = false;  // or found not to be loadable
    bool active_ = false;
    bool paused_ = false;
    std::string failure_;
    std::future<Clips> making_;
    // SDL_mixer plays these bytes in place, so they must outlive the chunks.
    std::array<std::vector<std::uint8_t>, kAllSounds.size()> samples_;
    std::array<Mix_Chunk*, kAllSounds.size()> chunks_{};
};

}  // namespace stage::sdl
