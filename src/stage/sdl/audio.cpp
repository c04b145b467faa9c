#include "stage/sdl/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <exception>
#include <future>
#include <stdexcept>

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

struct DeviceSpec {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
};

// Every clip, made and laid out in the device's own rate and format, so that nothing is
// resampled or converted while the game runs. It touches nothing but its own buffers, so it is
// safe on a thread of its own; SDL keeps each thread's last error apart.
Audio::Samples makeSamples(DeviceSpec device) {
    Audio::Samples samples;
    for (const SoundId clip : kAllSounds) {
        const std::vector<std::int16_t> pcm = synthesize(clip, kFrequency);
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, kFrequency, device.format,
                              static_cast<Uint8>(device.channels), device.frequency) < 0) {
            throw std::runtime_error(SDL_GetError());
        }
        const int bytes = static_cast<int>(pcm.size() * sizeof(std::int16_t));
        std::vector<std::uint8_t>& buffer = samples[index(clip)];
        buffer.resize(static_cast<std::size_t>(bytes) * static_cast<std::size_t>(cvt.len_mult));
        std::memcpy(buffer.data(), pcm.data(), static_cast<std::size_t>(bytes));
        cvt.buf = buffer.data();
        cvt.len = bytes;
        if (SDL_ConvertAudio(&cvt) != 0) {
            throw std::runtime_error(SDL_GetError());
        }
        buffer.resize(static_cast<std::size_t>(cvt.len_cvt));
    }
    return samples;
}

}  // namespace

Audio::Audio(bool mute) : opened_(mute) {}

void Audio::open() {
    if (opened_) {
        return;
    }
    opened_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        failure_ = SDL_GetError();
        return;
    }
    DeviceSpec device;
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kDeviceChannels, kBufferFrames) != 0 ||
        Mix_QuerySpec(&device.frequency, &device.format, &device.channels) == 0) {
        failure_ = Mix_GetError();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kMixChannels);
    active_ = true;
    making_ = std::async(std::launch::async, makeSamples, device);
}

bool Audio::ready() {
    open();
    if (active_ && !loaded_) {
        // Still being made: this sound goes unheard rather than hold up the frame.
        if (making_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return false;
        }
        try {
            samples_ = making_.get();
            load();
        } catch (const std::exception& e) {
            // The game plays on without sound rather than stop for it.
            failure_ = e.what();
            close();
        }
    }
    return active_;
}

Audio::~Audio() {
    if (active_) {
        close();
    }
    // A future from std::async waits for its thread as it goes, should the clips still be in
    // the making.
}

void Audio::load() {
    for (const SoundId clip : kAllSounds) {
        std::vector<std::uint8_t>& buffer = samples_[index(clip)];
        chunks_[index(clip)] = Mix_QuickLoad_RAW(buffer.data(), static_cast<Uint32>(buffer.size()));
        if (chunks_[index(clip)] == nullptr) {
            throw std::runtime_error(Mix_GetError());
        }
    }
    loaded_ = true;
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
