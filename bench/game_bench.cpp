#include <benchmark/benchmark.h>

#include <ostream>
#include <streambuf>
#include <vector>

#include "app/sim/simulator.h"
#include "rules/course.h"
#include "rules/shuffle.h"
#include "stage/random.h"

namespace {

// One whole game on the course, with the built-in player in seat 1; a new seed each time.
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
BENCHMARK(BM_OneGame)->Unit(benchmark::kMicrosecond);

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

// The computer seats' rules name seats 2 to 4 only: seat 1 plays its first legal card.
int chosenCard(rules::ComputerSeat& classic, const rules::SeatView& v) {
    const int slot = v.seat == 1 ? v.legal[0] : classic.plays(v);
    return v.hand.entries[static_cast<std::size_t>(slot)];
}

// Moments of hands to look ahead from: every card play of some hands in which the first bidder
// orders up, each taken as the course stood just before it.
std::vector<rules::Course> momentsOfPlay() {
    stage::Random random(7);
    auto draw = [&random](int n) { return random.range(0, n); };
    rules::ComputerSeat classic;
    std::vector<rules::Course> moments;
    for (int hand = 0; hand < 20; ++hand) {
        rules::Course c;
        c.deal(rules::shuffledDeck(draw));
        c.orderUp(c.state().turn);
        c.giveUp(c.seatView(c.dealer()).hand.entries[0]);
        c.takeUp();
        c.goAlone(c.state().maker, false);
        while (c.phase() == rules::Phase::Playing || c.phase() == rules::Phase::TrickDone) {
            if (c.phase() == rules::Phase::TrickDone) {
                c.collectTrick();
                continue;
            }
            moments.push_back(c);
            const int seat = c.state().turn;
            const rules::SeatView v = c.seatView(seat);
            c.play(seat, chosenCard(classic, v));
        }
    }
    return moments;
}

// A copy of a course, and the rest of its hand played out on the copy by the computer seats'
// rules: what a player that looks ahead does for each line it tries.
void BM_CopyAndPlayOut(benchmark::State& state) {
    const std::vector<rules::Course> moments = momentsOfPlay();
    rules::ComputerSeat classic;
    std::size_t next = 0;
    for (auto _ : state) {
        rules::Course c = moments[next];
        next = (next + 1) % moments.size();
        while (c.phase() == rules::Phase::Playing || c.phase() == rules::Phase::TrickDone) {
            if (c.phase() == rules::Phase::TrickDone) {
                c.collectTrick();
                continue;
            }
            const int seat = c.state().turn;
            const rules::SeatView v = c.seatView(seat);
            c.play(seat, chosenCard(classic, v));
        }
        benchmark::DoNotOptimize(c.state().tot1);
    }
}
BENCHMARK(BM_CopyAndPlayOut)->Unit(benchmark::kMicrosecond);

// A copy alone.
void BM_CopyACourse(benchmark::State& state) {
    const std::vector<rules::Course> moments = momentsOfPlay();
    std::size_t next = 0;
    for (auto _ : state) {
        rules::Course c = moments[next];
        benchmark::DoNotOptimize(c);
        next = (next + 1) % moments.size();
    }
}
BENCHMARK(BM_CopyACourse)->Unit(benchmark::kNanosecond);

}  // namespace
