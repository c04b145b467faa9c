#include <benchmark/benchmark.h>

#include <ostream>
#include <streambuf>

#include "app/sim/simulator.h"

namespace {

// One whole game, simulated headless with the built-in player in seat 1; a new seed each time.
void BM_OneGame(benchmark::State& state) {
    std::uint32_t seed = 1;
    long hands = 0;
    long stepped = 0;
    long skipped = 0;
    for (auto _ : state) {
        SimulationOptions options;
        options.seed = seed++;
        const SimulationSummary s = simulate(options);
        hands += s.hands;
        stepped += s.framesStepped;
        skipped += s.framesSkipped;
        benchmark::DoNotOptimize(s.hands);
    }
    auto average = [](long n) {
        return benchmark::Counter(static_cast<double>(n), benchmark::Counter::kAvgIterations);
    };
    state.counters["hands"] = average(hands);
    state.counters["frames run"] = average(stepped);
    state.counters["frames passed over"] = average(skipped);
}
BENCHMARK(BM_OneGame)->Unit(benchmark::kMillisecond);

// Takes the trace's bytes and keeps none, so that only writing them is measured.
class Discard : public std::streambuf {
  protected:
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

// What `--simulate 1000 [--trace FILE]` does: a thousand games in one run (arg 1: traced).
// The "per game" counter is the CPU time of one game.
void BM_ThousandGames(benchmark::State& state) {
    constexpr int kGames = 1000;
    Discard discard;
    std::ostream sink(&discard);
    for (auto _ : state) {
        SimulationOptions options;
        options.games = kGames;
        options.seed = 1;
        options.trace = state.range(0) != 0 ? &sink : nullptr;
        const SimulationSummary s = simulate(options);
        benchmark::DoNotOptimize(s.hands);
    }
    state.counters["per game"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kGames,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ThousandGames)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
