#pragma once

#include <SDL.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <string>

#include "stage/sdl/clip_maker.h"
#include "stage/sound.h"

namespace stage::sdl {

// The table's sound output, straight to SDL's audio device. The ten clips are made once and
// mixed on a few voices, so that a card's tap does not cut short the chime still ringing before
// it. With no audio device, or when muted, it is silent and every call does nothing.
//
// Making the clips takes several times as long as opening the window, so it holds up neither
// the first picture nor any frame: the device opens when asked to, once the first frame is up
// (or at the first sound, should one come sooner), and the clips are made meanwhile (see
// ClipMaker). A sound asked for before they are done goes unheard.
class Audio {
  public:
    explicit Audio(bool mute);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Opens the device and starts making the clips. Only the first call does anything.
    void open();
    // Opens the device if need be and takes the clips once they are made. False until then,
    // and when silent.
    bool ready();
    // True once no sound will ever be heard: muted, no device, the clips not makeable.
    bool silent() const { return opened_ && device_ == 0; }
    // Nothing more will change: the clips are in, or it is silent.
    bool settled() const { return silent() || loaded_; }
    // Why the device could not be opened or the clips not made, mostly in SDL's own words.
    // Empty unless silent for want of a device.
    const std::string& failure() const { return failure_; }

    // Starts `clip` once at `volume`, 0 to 1. Dropped while paused, and when every voice is
    // busy: among that many sounds one more would not be heard.
    void play(SoundId clip, float volume);
    // Holds every sounding clip where it is, for while the app is in the background, or lets
    // them play on.
    void pause(bool paused);
    // How many clips have begun to be mixed into the output: heard, not only asked for.
    int clipsHeard() const { return clipsHeard_.load(); }

  private:
    // One clip sounding: where it has got to, and how loud, in SDL_MixAudioFormat's terms.
    struct Voice {
        const std::vector<std::uint8_t>* clip = nullptr;
        std::size_t played = 0;
        int volume = 0;
    };
    // The most clips the table sounds at once is a handful (a trick's taps over a chime).
    static constexpr std::size_t kVoices = 8;

    // SDL's audio callback, on SDL's audio thread (in the browser, from its audio processing).
    static void mix(void* self, Uint8* stream, int length);
    void close();

    bool opened_ = false;
    bool loaded_ = false;
    bool paused_ = false;
    SDL_AudioDeviceID device_ = 0;
    SDL_AudioFormat format_ = 0;
    std::string failure_;
    std::unique_ptr<ClipMaker> making_;
    ClipSamples samples_;
    // Touched by the callback: changed only with the device locked.
    std::array<Voice, kVoices> voices_{};
    // Buffers mixed since the last voice ended, and whether the output rests meanwhile (see
    // audio_output.h).
    int silentBuffers_ = 0;
    bool resting_ = false;
    std::atomic<int> clipsHeard_ = 0;
};

}  // namespace stage::sdl
