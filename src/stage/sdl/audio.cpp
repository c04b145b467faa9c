#include "stage/sdl/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <future>

namespace stage::sdl {

namespace {

constexpr int kFrequency = 48000;
// Asked for in stereo because that is what nearly every device runs at, which spares SDL a
// conversion on every buffer; the mono clips are copied to both sides once, at load.
constexpr int kDeviceChannels = 2;
// About 21 ms at 48 kHz: short enough that a tap is heard with its card landing, long enough
// not to starve the device on a busy frame.
constexpr int kBufferFrames = 1024;
// The most clips the table sounds at once is a handful (a trick's taps over a chime).
constexpr int kMixChannels = 8;

std::size_t index(SoundId clip) {
    return static_cast<std::size_t>(clip);
}

}  // namespace

Audio::Audio(bool mute) : opened_(mute), loaded_(mute) {}

void Audio::open() {
    if (opened_) {
        return;
    }
    opened_ = true;
    // The synthesis touches nothing but its own samples, so it is safe on another thread, where
    // it runs while the device opens and the game goes on.
    making_ = std::async(std::launch::async, [] {
        Clips clips;
        for (const SoundId clip : kAllSounds) {
            clips[index(clip)] = synthesize(clip, kFrequency);
        }
        return clips;
    });
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        failure_ = SDL_GetError();
        return;
    }
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kDeviceChannels, kBufferFrames) != 0) {
        failure_ = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    active_ = true;
}

bool Audio::ready() {
    open();
    if (!loaded_) {
        loaded_ = true;
        bool loaded = false;
        if (active_) {
            try {
                loaded = load(making_.get(), failure_);
            } catch (const std::exception& e) {
                // The game plays on without sound rather than stop for it.
                failure_ = e.what();
            }
        }
        if (active_ && !loaded) {
            close();
        }
    }
    return active_;
}

Audio::~Audio() {
    if (active_) {
        close();
    }
    // A future from std::async waits for its thread as it goes, should the clips never have
    // been asked for.
}

bool Audio::load(Clips clips, std::string& error) {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0) {
        error = Mix_GetError();
        return false;
    }
    Mix_AllocateChannels(kMixChannels);
    for (const SoundId clip : kAllSounds) {
        // Laid out once in the device's own rate and format, so that nothing is resampled or
        // converted while the game runs.
        const std::vector<std::int16_t>& pcm = clips[index(clip)];
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, kFrequency, format,
                              static_cast<Uint8>(channels), frequency) < 0) {
            error = SDL_GetError();
            return false;
        }
        const int bytes = static_cast<int>(pcm.size() * sizeof(std::int16_t));
        std::vector<std::uint8_t>& buffer = samples_[index(clip)];
        buffer.resize(static_cast<std::size_t>(bytes) * static_cast<std::size_t>(cvt.len_mult));
        std::memcpy(buffer.data(), pcm.data(), static_cast<std::size_t>(bytes));
        cvt.buf = buffer.data();
        cvt.len = bytes;
        if (SDL_ConvertAudio(&cvt) != 0) {
            error = SDL_GetError();
            return false;
        }
        buffer.resize(static_cast<std::size_t>(cvt.len_cvt));
        chunks_[index(clip)] = Mix_QuickLoad_RAW(buffer.data(), static_cast<Uint32>(buffer.size()));
        if (chunks_[index(clip)] == nullptr) {
            error = Mix_GetError();
            return false;
        }
    }
    return true;
}

void Audio::close() {
    Mix_HaltChannel(-1);
    for (Mix_Chunk*& chunk : chunks_) {
        if (chunk != nullptr) {
            Mix_FreeChunk(chunk);
            chunk = nullptr;
        }
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    active_ = false;
}

void Audio::play(SoundId clip, float volume) {
    if (!ready() || paused_) {
        return;
    }
    // The channel is chosen and its volume set while it is idle: set after the start, the
    // clip's first buffer could be mixed at the volume of whatever played there before.
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) {
        return;
    }
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) *
                                                     static_cast<float>(MIX_MAX_VOLUME))));
    Mix_PlayChannel(channel, chunks_[index(clip)], 0);
}

void Audio::pause(bool paused) {
    if (paused == paused_) {
        return;
    }
    paused_ = paused;
    if (!active_) {
        return;
    }
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

}  // namespace stage::sdl
