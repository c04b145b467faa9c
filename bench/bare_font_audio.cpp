// The libraries the game stands on, and nothing of the game: a window, one font, one line of
// text and an open audio device fed silence. The game's peak resident memory is measured against it
// (bench/frame_costs.sh).
//
// usage: bare_font_audio SECONDS
// Prints "max RSS: N KiB" at exit.

#include <SDL.h>
#include <SDL_ttf.h>
#include <sys/resource.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace {
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The game's device asks for the same: 48 kHz stereo in 1024-frame buffers, fed by a callback.
void feedSilence(void*, Uint8* stream, int length) {
    SDL_memset(stream, 0, static_cast<std::size_t>(length));
}
}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 0;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "bare_font_audio: %s\n", SDL_GetError());
        return 1;
    }
    TTF_Font* font = TTF_OpenFont(kFont, 24);
    SDL_AudioSpec wanted{};
    wanted.freq = 48000;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = feedSilence;
    const SDL_AudioDeviceID device =
        font != nullptr ? SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0) : 0;
    if (device == 0) {
        std::fprintf(stderr, "bare_font_audio: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare_font_audio", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, 1280, 800, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    SDL_Surface* line =
        TTF_RenderUTF8_Blended(font, "Four seats, 24 cards", SDL_Color{255, 255, 255, 255});
    SDL_Texture* text = renderer != nullptr && line != nullptr
                            ? SDL_CreateTextureFromSurface(renderer, line)
                            : nullptr;
    if (text == nullptr) {
        std::fprintf(stderr, "bare_font_audio: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 0, 96, 48, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect at{40, 40, line->w, line->h};
    SDL_RenderCopy(renderer, text, nullptr, &at);
    SDL_RenderPresent(renderer);
    SDL_PauseAudioDevice(device, 0);
    SDL_Delay(static_cast<Uint32>(seconds * 1000));

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("max RSS: %ld KiB\n", usage.ru_maxrss);
    SDL_FreeSurface(line);
    SDL_DestroyTexture(text);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_CloseAudioDevice(device);
    TTF_CloseFont(font);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
