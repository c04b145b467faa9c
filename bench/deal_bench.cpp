#include <benchmark/benchmark.h>

#include "app/app.h"
#include "stage/headless/headless_platform.h"
#include "stage/stage.h"
#include "table/game_manager.h"

namespace {

// One whole deal on the headless stage: from initializeCards to the last card landed.
void BM_OneDeal(benchmark::State& state) {
    stage::HeadlessPlatform platform(false, 0);
    App app(platform, 1, 1280, 800);
    app.frame(1.0f / 60);  // the first deal, so the table is laid out and running
    GameManager& table = *app.table();
    int frames = 0;
    for (auto _ : state) {
        for (auto* list :
             {&table.myCardsList, &table.ai1CardsList, &table.ai2CardsList, &table.ai3CardsList}) {
            list->clear();
        }
        table.dealt = 0;
        table.initializeCards();
        while (table.s < 24 || !(table.card(23).object().position() == table.endPos)) {
            app.frame(1.0f / 60);
            ++frames;
        }
        table.turn = 1;  // the trump decision the deal hands over to does nothing
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OneDeal);

}  // namespace
