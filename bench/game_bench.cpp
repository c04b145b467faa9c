#include <benchmark/benchmark.h>

#include "app/sim/simulator.h"

namespace {

// One whole game, simulated headless with the built-in player in seat 1; a new seed each time.
void BM_OneGame(benchmark::State& state) {
    std::uint32_t seed = 1;
    long hands = 0;
    for (auto _ : state) {
        SimulationOptions options;
        options.seed = seed++;
        const SimulationSummary s = simulate(options);
        hands += s.hands;
        benchmark::DoNotOptimize(s.hands);
    }
    state.counters["hands"] =
        benchmark::Counter(static_cast<double>(hands), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OneGame)->Unit(benchmark::kMillisecond);

}  // namespace
