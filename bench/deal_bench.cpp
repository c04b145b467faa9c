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
    GameManager& table = *app.table();
    // The table stands still under the greeting offer: decline it, as "No thanks" does.
    table.closeAdPanel();
    auto dealt = [&] {
        return table.s == 24 && table.card(23).object().position() == table.endPos;
    };
    // The first deal starts at the first frame; let it finish, and keep the trump decision it
    // hands over to from doing anything (a decision due while it is the user's turn does none).
    do {
        app.frame(1.0f / 60);
    } while (!dealt());
    rules::CourseState undealt = table.course().state();
    undealt.phase = rules::Phase::Undealt;
    undealt.turn = 1;
    for (rules::CourseSeat& seat : undealt.seats) {
        seat.cardsList.clear();
    }
    int frames = 0;
    for (auto _ : state) {
        table.setUp(undealt);
        table.dealt = 0;
        table.initializeCards();
        do {
            app.frame(1.0f / 60);
            ++frames;
        } while (!dealt());
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OneDeal);

}  // namespace
