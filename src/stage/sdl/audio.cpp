#include "stage/sdl/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>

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

Audio::Audio(bool mute) {
    if (mute) {
        return;
    }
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
    bool loaded = false;
    try {
        loaded = load(failure_);
    } catch (const std::exception& e) {
        // The game plays on without sound rather than stop for it.
        failure_ = e.what();
    }
    if (!loaded) {
        close();
    }
}

Audio::~Audio() {
    if (active_) {
        close();
    }
}

bool Audio::load(std::string& error) {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0) {
        error = Mix_GetError();
        return false;
    }
    Mix_AllocateChannels(kMixChannels);
    for (const SoundId clip : kAllSounds) {
        // Made at the device's own rate and laid out in its own format, so nothing is
        // resampled or converted while the game runs.
        const std::vector<std::int16_t> pcm = synthesize(clip, frequency);
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, frequency, format,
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
    if (!active_ || paused_) {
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
    if (!active_ || paused == paused_) {
        return;
    }
    paused_ = paused;
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

}  // namespace stage::sdl
