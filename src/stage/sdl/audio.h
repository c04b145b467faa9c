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
// muted, it is silent and every call does nothing.
//
// Making the clips takes several times as long as opening the window, so it holds up neither
// the first picture nor any frame: the device opens when asked to, once the first frame is up
// (or at the first sound, should one come sooner), and the clips are made on a worker thread
// meanwhile. A sound asked for before they are done goes unheard.
class Audio {
  public:
    explicit Audio(bool mute);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Each clip's bytes in the device's format.
    using Samples = std::array<std::vector<std::uint8_t>, kAllSounds.size()>;

    // Opens the device and starts making the clips. Only the first call does anything.
    void open();
    // Opens the device if need be and hands it the clips once they are made. False until
    // then, and when silent.
    bool ready();
    // True once no sound will ever be heard: muted, no device, the clips not loadable.
    bool silent() const { return opened_ && !active_; }
    // Why the device could not be opened or the clips not loaded into it, mostly in SDL's own
    // words. Empty unless silent for want of a device.
    const std::string& failure() const { return failure_; }

    // Starts `clip` once at `volume`, 0 to 1. Dropped while paused, and when every channel is
    // busy: among that many sounds one more would not be heard.
    void play(SoundId clip, float volume);
    // Holds every sounding clip where it is, for while the app is in the background, or lets
    // them play on.
    void pause(bool paused);

  private:
    // Throws when SDL_mixer will not take a clip.
    void load();
    void close();

    bool opened_ = false;
    bool loaded_ = false;
    bool active_ = false;
    bool paused_ = false;
    std::string failure_;
    std::future<Samples> making_;
    // SDL_mixer plays these bytes in place, so they must outlive the chunks.
    Samples samples_;
    std::array<Mix_Chunk*, kAllSounds.size()> chunks_{};
};

}  // namespace stage::sdl
