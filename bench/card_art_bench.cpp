// What a card's picture costs to draw on the CPU, at the size of a phone's cards (a 390 x 844
// point screen at 3 pixels a point): the deal needs a deck of them, so each face must fit in a
// frame's idle time with room to spare.
#include <benchmark/benchmark.h>

#include "stage/sdl/card_art.h"

namespace {

constexpr int kPhoneCardWidth = 194;
constexpr int kPhoneCardHeight = 271;

void BM_DeckOfFacesAtPhoneSize(benchmark::State& state) {
    stage::sdl::Fonts fonts;
    for (auto _ : state) {
        for (int value = 1; value <= 24; ++value) {
            benchmark::DoNotOptimize(stage::sdl::drawCardFace(
                fonts, value, kPhoneCardWidth, kPhoneCardHeight, stage::DeckColours::Two));
        }
    }
}
BENCHMARK(BM_DeckOfFacesAtPhoneSize)->Unit(benchmark::kMillisecond);

void BM_CardBackAtPhoneSize(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(stage::sdl::drawCardBack(kPhoneCardWidth, kPhoneCardHeight));
    }
}
BENCHMARK(BM_CardBackAtPhoneSize)->Unit(benchmark::kMillisecond);

}  // namespace
