#include "stage/sdl/audio.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <utility>

#include "stage/sdl/audio_output.h"

namespace stage::sdl {

namespace {

constexpr int kFrequency = 48000;
// Asked for in stereo because that is what nearly every device runs at, which spares SDL a
// conversion on every buffer; the mono clips are made stereo once, as they are made.
constexpr int kDeviceChannels = 2;
// About 21 ms at 48 kHz: short enough that a tap is heard with its card landing, long enough
// not to starve the device on a busy frame.
constexpr int kBufferFrames = 1024;
// A quarter of a second of silence, about 12 buffers, before the output rests: a trick's taps
// and chimes come closer together than that and keep it going.
constexpr int kSilentBuffersBeforeRest = 12;

}  // namespace

Audio::Audio(bool mute) : opened_(mute) {}

Audio::~Audio() {
    close();
}

void Audio::open() {
    if (opened_) {
        return;
    }
    opened_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        failure_ = SDL_GetError();
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kFrequency;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kDeviceChannels;
    wanted.samples = kBufferFrames;
    wanted.callback = &Audio::mix;
    wanted.userdata = this;
    SDL_AudioSpec got{};
    // The device may keep its own rate and channel count (the clips are made to match), but
    // not its own sample format, which the mixing below is written for.
    device_ =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &got,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ == 0) {
        failure_ = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    format_ = got.format;
    making_ = startMakingClips(DeviceSpec{got.freq, got.format, got.channels});
    SDL_PauseAudioDevice(device_, paused_ ? 1 : 0);
}

bool Audio::ready() {
    open();
    if (device_ != 0 && !loaded_) {
        try {
            auto made = making_->poll();
            // Still being made: this sound goes unheard rather than hold up the frame.
            if (!made) {
                return false;
            }
            samples_ = std::move(*made);
            loaded_ = true;
        } catch (const std::exception& e) {
            // The game plays on without sound rather than stop for it.
            failure_ = e.what();
            close();
        }
    }
    return device_ != 0;
}

void Audio::close() {
    if (device_ == 0) {
        return;
    }
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_ = 0;
}

void Audio::mix(void* self, Uint8* stream, int length) {
    Audio& audio = *static_cast<Audio*>(self);
    // SDL hands over its buffer as it was: what no voice fills must be silence.
    std::memset(stream, 0, static_cast<std::size_t>(length));
    bool sounding = false;
    for (Voice& voice : audio.voices_) {
        if (voice.clip == nullptr) {
            continue;
        }
        sounding = true;
        if (voice.played == 0) {
            ++audio.clipsHeard_;
        }
        const std::size_t left = voice.clip->size() - voice.played;
        const std::size_t now = std::min(left, static_cast<std::size_t>(length));
        SDL_MixAudioFormat(stream, voice.clip->data() + voice.played, audio.format_,
                           static_cast<Uint32>(now), voice.volume);
        voice.played += now;
        if (voice.played == voice.clip->size()) {
            voice.clip = nullptr;
        }
    }
    audio.silentBuffers_ = sounding ? 0 : audio.silentBuffers_ + 1;
    if (!audio.resting_ && audio.silentBuffers_ >= kSilentBuffersBeforeRest) {
        audio.resting_ = true;
        restAudioOutput();
    }
}

void Audio::play(SoundId clip, float volume) {
    if (!ready() || paused_) {
        return;
    }
    const int mixVolume = static_cast<int>(
        std::lround(std::clamp(volume, 0.0f, 1.0f) * static_cast<float>(SDL_MIX_MAXVOLUME)));
    SDL_LockAudioDevice(device_);
    const auto idle = std::find_if(voices_.begin(), voices_.end(),
                                   [](const Voice& v) { return v.clip == nullptr; });
    if (idle != voices_.end()) {
        *idle = Voice{&samples_[static_cast<std::size_t>(clip)], 0, mixVolume};
        silentBuffers_ = 0;
        if (std::exchange(resting_, false)) {
            wakeAudioOutput();
        }
    }
    SDL_UnlockAudioDevice(device_);
}

void Audio::pause(bool paused) {
    if (paused == paused_) {
        return;
    }
    paused_ = paused;
    if (device_ != 0) {
        SDL_PauseAudioDevice(device_, paused ? 1 : 0);
    }
}

}  // namespace stage::sdl
