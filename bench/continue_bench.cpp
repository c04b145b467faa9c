#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/app.h"
#include "app/sim/seat_one_player.h"
#include "stage/headless/headless_platform.h"
#include "stage/stage.h"
#include "table/game_manager.h"

namespace {

// A folder of the benchmark's own, holding the game the built-in player left after
// `hands` hands, played at 60 frames a second by taps, as in a window.
struct KeptGame {
    explicit KeptGame(long hands)
        : folder(std::filesystem::temp_directory_path() /
                 ("partners-bench-continue-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(folder);
        settings.dataFolder = folder.string();
        App app(platform, 3, 1280, 800, settings);
        SeatOnePlayer player;
        while (app.table() != nullptr && app.table()->round < hands) {
            if (!app.stage().tapsPending()) {
                if (const auto at = player.nextTap(app)) {
                    app.stage().queueTap(*at);
                }
            }
            app.frame(1.0f / 60);
        }
        app.saveGame();
        if (app.table() != nullptr) {
            answers = static_cast<double>(app.table()->userDecisions.size());
        }
    }
    ~KeptGame() { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
    AppSettings settings;
    stage::HeadlessPlatform platform{false, 0};
    double answers = 0;
};

// Continue: the files read, the table built and brought back to the kept moment.
void BM_ContinueAfterHands(benchmark::State& state) {
    KeptGame kept(state.range(0));
    if (kept.answers == 0) {
        state.SkipWithError("the game ended before that many hands");
        return;
    }
    for (auto _ : state) {
        App app(kept.platform, 3, 1280, 800, kept.settings, kContinueScreen);
        benchmark::DoNotOptimize(app.table());
    }
    state.counters["answers"] = kept.answers;
}
BENCHMARK(BM_ContinueAfterHands)->Arg(1)->Arg(5)->Arg(9)->Unit(benchmark::kMillisecond);

// The save after an answer: game.json written whole, flushed to the disk and renamed.
void BM_SaveAfterHands(benchmark::State& state) {
    KeptGame kept(state.range(0));
    if (kept.answers == 0) {
        state.SkipWithError("the game ended before that many hands");
        return;
    }
    App app(kept.platform, 3, 1280, 800, kept.settings, kContinueScreen);
    for (auto _ : state) {
        app.saveGame();
    }
    state.counters["answers"] = kept.answers;
}
BENCHMARK(BM_SaveAfterHands)->Arg(1)->Arg(9)->Unit(benchmark::kMillisecond);

}  // namespace
