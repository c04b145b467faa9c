#include <benchmark/benchmark.h>

#include <utility>

#include "app/app.h"
#include "app/sim/seat_one_player.h"
#include "stage/headless/headless_platform.h"
#include "stage/stage.h"
#include "table/game_manager.h"

namespace {

// A resize of a table far into a game: the table is built again at the new size and replays
// every frame and tap of the game so far. The game is played by taps, at 60 frames a second
// (no frame skipped, as in a window), for `state.range(0)` hands.
void BM_ResizeAfterHands(benchmark::State& state) {
    stage::HeadlessPlatform platform(false, 0);
    App app(platform, 3, 1280, 800);
    SeatOnePlayer player;
    long frames = 0;
    while (app.table() != nullptr && app.table()->round < state.range(0)) {
        if (!app.stage().tapsPending()) {
            if (const auto at = player.nextTap(app)) {
                app.stage().queueTap(*at);
            }
        }
        app.frame(1.0f / 60);
        ++frames;
    }
    const std::pair<int, int> sizes[] = {{390, 844}, {1280, 800}};
    int next = 0;
    for (auto _ : state) {
        app.resize(sizes[next].first, sizes[next].second);
        next = 1 - next;
    }
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_ResizeAfterHands)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace
