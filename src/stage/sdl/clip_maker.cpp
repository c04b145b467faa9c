/*
 * Synthesizes a clip as 16-bit mono samples, then has SDL convert them in place to the device's
 * rate, format and channel count.
 */
#include "stage/sdl/clip_maker.h"

#include <cstring>
#include <stdexcept>

namespace stage::sdl {

namespace {
// The synthesis rate; the device's own rate is reached by SDL's converter.
constexpr int kSynthesisRate = 48000;
}  // namespace

std::vector<std::uint8_t> makeClip(SoundId clip, DeviceSpec device) {
    const std::vector<std::int16_t> pcm = synthesize(clip, kSynthesisRate);
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, kSynthesisRate, device.format,
                          static_cast<Uint8>(device.channels), device.frequency) < 0) {
        throw std::runtime_error(SDL_GetError());
    }
    const int bytes = static_cast<int>(pcm.size() * sizeof(std::int16_t));
    // SDL converts inside this buffer, so it must hold len_mult times the source bytes, the room
    // the intermediate steps may need.
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(bytes) *
                                     static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(buffer.data(), pcm.data(), static_cast<std::size_t>(bytes));
    cvt.buf = buffer.data();
    cvt.len = bytes;
    if (SDL_ConvertAudio(&cvt) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
    // Cuts the spare room off: 96000 mono bytes become 192000 for 16-bit stereo at 48000 Hz.
    buffer.resize(static_cast<std::size_t>(cvt.len_cvt));
    return buffer;
}

}  // namespace stage::sdl
