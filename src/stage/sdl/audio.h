#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "stage/sound.h"
#include "stage/sound_synth.h"

struct Mix_Chunk;

namespace stage::sdl {

// The table's sound output. The ten clips are made once when it opens and mixed on a few
// channels, so that a card's tap does not cut short the chime still ringing before it. With no
// audio device, or when muted, it is inactive and every call does nothing.
class Audio {
  public:
    explicit Audio(bool mute);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    bool active() const { return active_; }
    // Why the device could not be opened or the clips not loaded into it, mostly in SDL's own
    // words. Empty when active or muted.
    const std::string& failure() const { return failure_; }

    // Starts `clip` once at `volume`, 0 to 1. Dropped while paused, and when every channel is
    // busy: among that many sounds one more would not be heard.
    void play(SoundId clip, float volume);
    // Holds every sounding clip where it is, for while the app is in the background, or lets
    // them play on.
    void pause(bool paused);

  private:
    bool load(std::string& error);
    void close();

    bool active_ = false;
    bool paused_ = false;
    std::string failure_;
    // SDL_mixer plays these bytes in place, so they must outlive the chunks.
    std::array<std::vector<std::uint8_t>, kAllSounds.size()> samples_;
    std::array<Mix_Chunk*, kAllSounds.size()> chunks_{};
};

}  // namespace stage::sdl
