// A window that draws 60 frames a second whether or not anything changed: what the game's idle
// table would cost if it never slept. With --cards it deals 24 cards, nothing else on the
// screen, against which the game's frames while its cards glide are measured
// (bench/frame_costs.sh).
//
// usage: bare_busy [--size WxH] [--cards] [--frame-times] [--max-rss] SECONDS
//   --cards        also draw 24 cards that glide from a pile to four hands one after another,
//                  as the table deals them, over and over
//   --frame-times  print the main thread's CPU milliseconds of every frame, one line each
//   --max-rss      print "max RSS: N KiB" at exit

#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

constexpr float kCardAspect = 134.0f / 96.0f;
constexpr double kDealStep = 0.05;  // the table's, between two cards
constexpr double kGlide = 0.1;      // the table's, one card's flight
constexpr double kDealEvery = 1.5;  // a new deal begins

// Excludes the sleep that caps the frame rate, as the game's own frame times do.
double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A white card with a grey edge and transparent rounded corners, so that drawing it blends as
// the game's cards do.
SDL_Texture* makeCard(SDL_Renderer* renderer, int w, int h) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        return nullptr;
    }
    const int r = std::max(2, w / 12);
    for (int y = 0; y < h; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < w; ++x) {
            const int dx = std::max({r - x, x - (w - 1 - r), 0});
            const int dy = std::max({r - y, y - (h - 1 - r), 0});
            const int d2 = dx * dx + dy * dy;
            row[x] = d2 > r * r ? 0x00000000u : d2 > (r - 1) * (r - 1) ? 0xFF808080u : 0xFFFFFFFFu;
        }
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (texture != nullptr) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    return texture;
}

}  // namespace

int main(int argc, char** argv) {
    int width = 1280;
    int height = 800;
    bool cards = false;
    bool frameTimes = false;
    bool maxRss = false;
    double seconds = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
            std::sscanf(argv[++i], "%dx%d", &width, &height);
        } else if (std::strcmp(argv[i], "--cards") == 0) {
            cards = true;
        } else if (std::strcmp(argv[i], "--frame-times") == 0) {
            frameTimes = true;
        } else if (std::strcmp(argv[i], "--max-rss") == 0) {
            maxRss = true;
        } else {
            seconds = std::atof(argv[i]);
        }
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_busy: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare_busy", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    // The table's card size: 7.5% of the width, unless that is too tall for the screen.
    const int cardW = static_cast<int>(std::min(0.075f * static_cast<float>(width),
                                                0.18f * static_cast<float>(height) / kCardAspect));
    const int cardH = static_cast<int>(static_cast<float>(cardW) * kCardAspect);
    SDL_Texture* card = renderer != nullptr ? makeCard(renderer, cardW, cardH) : nullptr;
    if (card == nullptr) {
        std::fprintf(stderr, "bare_busy: %s\n", SDL_GetError());
        return 1;
    }

    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 start = SDL_GetPerformanceCounter();
    double cpuMark = threadCpuSeconds();
    bool open = true;
    for (Uint64 frame = 0; open; ++frame) {
        const double t = static_cast<double>(SDL_GetPerformanceCounter() - start) /
                         static_cast<double>(frequency);
        if (t >= seconds) {
            break;
        }
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            open = open && event.type != SDL_QUIT;
        }
        SDL_SetRenderDrawColor(renderer, 0, 96, 48, 255);
        SDL_RenderClear(renderer);
        const double dealTime = t - kDealEvery * static_cast<int>(t / kDealEvery);
        for (int i = 0; cards && i < 24; ++i) {
            // Card i goes to place i / 4 of seat i % 4: bottom, left, top, right.
            const int seat = i % 4;
            const int place = i / 4;
            const float along =
                static_cast<float>(width) * (0.3f + 0.08f * static_cast<float>(place));
            const float down =
                static_cast<float>(height) * (0.2f + 0.1f * static_cast<float>(place));
            const float toX = seat == 1   ? 0.05f * static_cast<float>(width)
                              : seat == 3 ? 0.85f * static_cast<float>(width)
                                          : along;
            const float toY = seat == 0   ? static_cast<float>(height - cardH) * 0.97f
                              : seat == 2 ? 0.03f * static_cast<float>(height)
                                          : down;
            const float fromX = 0.5f * static_cast<float>(width - cardW);
            const float fromY = 0.5f * static_cast<float>(height - cardH);
            const float f =
                static_cast<float>(std::clamp((dealTime - kDealStep * (i + 1)) / kGlide, 0.0, 1.0));
            const SDL_Rect at{static_cast<int>(fromX + (toX - fromX) * f),
                              static_cast<int>(fromY + (toY - fromY) * f), cardW, cardH};
            SDL_RenderCopy(renderer, card, nullptr, &at);
        }
        SDL_RenderPresent(renderer);
        if (frameTimes) {
            const double cpu = threadCpuSeconds();
            std::printf("%.4f\n", (cpu - cpuMark) * 1000);
            cpuMark = cpu;
        }
        const Uint64 next = start + (frame + 1) * frequency / 60;
        const Uint64 now = SDL_GetPerformanceCounter();
        if (now < next) {
            SDL_Delay(static_cast<Uint32>((next - now) * 1000 / frequency));
        }
    }
    if (maxRss) {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("max RSS: %ld KiB\n", usage.ru_maxrss);
    }
    SDL_DestroyTexture(card);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
