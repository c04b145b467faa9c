// The libraries the game stands on, and nothing of the game: a window, one font, one line of
// text and the mixer's audio device. The game's peak resident memory is measured against it
// (bench/frame_costs.sh).
//
// usage: bare_font_mixer SECONDS
// Prints "max RSS: N KiB" at exit.

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

namespace {
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 0;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "bare_font_mixer: %s\n", SDL_GetError());
        return 1;
    }
    TTF_Font* font = TTF_OpenFont(kFont, 24);
    if (font == nullptr || Mix_OpenAudio(48000, AUDIO_S16SYS, 2, 1024) != 0) {
        std::fprintf(stderr, "bare_font_mixer: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare_font_mixer", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, 1280, 800, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    SDL_Surface* line =
        TTF_RenderUTF8_Blended(font, "Four seats, 24 cards", SDL_Color{255, 255, 255, 255});
    SDL_Texture* text = renderer != nullptr && line != nullptr
                            ? SDL_CreateTextureFromSurface(renderer, line)
                            : nullptr;
    if (text == nullptr) {
        std::fprintf(stderr, "bare_font_mixer: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 0, 96, 48, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect at{40, 40, line->w, line->h};
    SDL_RenderCopy(renderer, text, nullptr, &at);
    SDL_RenderPresent(renderer);
    SDL_Delay(static_cast<Uint32>(seconds * 1000));

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("max RSS: %ld KiB\n", usage.ru_maxrss);
    SDL_FreeSurface(line);
    SDL_DestroyTexture(text);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    Mix_CloseAudio();
    TTF_CloseFont(font);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
