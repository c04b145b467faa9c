// The bare SDL2 program that the browser build's phone figures are measured against
// (bench/web_figures.sh builds it with the same emcc and SDL2 library as the game): a canvas at
// the page's size and pixel ratio, 24 card textures of a phone's card size over a green felt.
// At a tap it deals them from a pile to four hands, then plays five tricks of four cards to the
// middle, and stops its frames, as a waiting table does. It tells the page what it is doing
// through performance marks: bare-first-frame, bare-deal, bare-tricks and bare-done.

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kCardWidth = 194;
constexpr int kCardHeight = 271;
constexpr double kDealStep = 0.05;  // the game's, between two cards
constexpr double kGlide = 0.3;      // one card's flight
constexpr double kTrickStep = 0.6;  // between two cards of a trick
constexpr int kTricks = 5;

struct Bare {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::array<SDL_Texture*, 24> cards{};
    int width = 0;
    int height = 0;
    bool firstFrame = true;
    double dealStart = -1;  // seconds, once tapped
    double tricksStart = -1;
};

Bare bare;

double seconds() {
    return emscripten_get_now() / 1000;
}

void mark(const char* name) {
    EM_ASM({ performance.mark(UTF8ToString($0)); }, name);
}

SDL_Texture* makeCard(int index) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kCardWidth, kCardHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    const int r = kCardWidth / 14;
    const Uint32 ink = index % 2 == 0 ? 0xFFC8102Eu : 0xFF16161Cu;
    for (int y = 0; y < kCardHeight; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < kCardWidth; ++x) {
            const int dx = std::max({r - x, x - (kCardWidth - 1 - r), 0});
            const int dy = std::max({r - y, y - (kCardHeight - 1 - r), 0});
            const int d2 = dx * dx + dy * dy;
            const bool pip =
                std::abs(x - kCardWidth / 2) + std::abs(y - kCardHeight / 2) < kCardWidth / 4;
            row[x] = d2 > r * r               ? 0u
                     : d2 > (r - 2) * (r - 2) ? 0xFF96969Cu
                     : pip                    ? ink
                                              : 0xFFFFFFFFu;
        }
    }
    SDL_Texture* texture = SDL_CreateTexture(bare.renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, kCardWidth, kCardHeight);
    SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(surface);
    return texture;
}

// Where card i is at time t of the deal: from the pile in the middle to its seat's hand.
SDL_Rect dealt(int i, double t) {
    const double start = i * kDealStep;
    const double f = std::clamp((t - start) / kGlide, 0.0, 1.0);
    const int seat = i % 4;
    const int slot = i / 4;
    const double handX[4] = {0.5, 0.1, 0.5, 0.9};
    const double handY[4] = {0.85, 0.5, 0.12, 0.5};
    const double x = 0.5 + (handX[seat] - 0.5) * f + (slot - 2.5) * 0.04 * f;
    const double y = 0.5 + (handY[seat] - 0.5) * f;
    return {static_cast<int>(x * bare.width) - kCardWidth / 2,
            static_cast<int>(y * bare.height) - kCardHeight / 2, kCardWidth, kCardHeight};
}

void frame() {
    const double now = seconds();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if ((event.type == SDL_FINGERDOWN || event.type == SDL_MOUSEBUTTONDOWN) &&
            bare.dealStart < 0) {
            bare.dealStart = now;
            mark("bare-deal");
        }
    }
    SDL_SetRenderDrawColor(bare.renderer, 30, 107, 58, 255);
    SDL_RenderClear(bare.renderer);
    const double dealt24 = 23 * kDealStep + kGlide;
    const double t = bare.dealStart < 0 ? 0 : now - bare.dealStart;
    if (bare.dealStart >= 0 && t >= dealt24 && bare.tricksStart < 0) {
        bare.tricksStart = now;
        mark("bare-tricks");
    }
    const double tt = bare.tricksStart < 0 ? -1 : now - bare.tricksStart;
    for (int i = 0; i < 24; ++i) {
        SDL_Rect r = dealt(i, t);
        if (tt >= 0) {
            // Card i of trick i / 4 glides to the middle at its turn.
            const int trick = i / 4;
            const double f = std::clamp((tt - (trick * 4 + i % 4) * kTrickStep) / kGlide, 0.0, 1.0);
            r.x += static_cast<int>((bare.width / 2 - kCardWidth / 2 - r.x) * f);
            r.y += static_cast<int>((bare.height / 2 - kCardHeight / 2 - r.y) * f);
        }
        SDL_RenderCopy(bare.renderer, bare.cards[static_cast<std::size_t>(i)], nullptr, &r);
    }
    SDL_RenderPresent(bare.renderer);
    if (bare.firstFrame) {
        bare.firstFrame = false;
        mark("bare-first-frame");
    }
    if (tt > kTricks * 4 * kTrickStep + kGlide) {
        mark("bare-done");
        // Nothing more to draw: the page's frames stop, as the game's do while it waits.
        emscripten_cancel_main_loop();
    }
}

}  // namespace

int main() {
    double cssWidth = 0;
    double cssHeight = 0;
    emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
    SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    bare.window =
        SDL_CreateWindow("bare", 0, 0, static_cast<int>(cssWidth), static_cast<int>(cssHeight),
                         SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
    bare.renderer = SDL_CreateRenderer(bare.window, -1, SDL_RENDERER_ACCELERATED);
    SDL_GetRendererOutputSize(bare.renderer, &bare.width, &bare.height);
    for (int i = 0; i < 24; ++i) {
        bare.cards[static_cast<std::size_t>(i)] = makeCard(i);
    }
    emscripten_set_main_loop(frame, 0, 0);
    return 0;
}
