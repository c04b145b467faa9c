#include "app/sim/simulator.h"

#include <iomanip>
#include <optional>

#include "app/app.h"
#include "app/sim/seat_one_player.h"
#include "app/sim/trace.h"
#include "stage/headless/headless_platform.h"
#include "stage/stage.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
// A game of fifteen long hands takes well under an hour of game time.
constexpr long kFramesPerGameLimit = 60L * 60 * 60;

// Counts what the summary reports and passes every event on to the trace, if any.
class Tally : public TableObserver {
  public:
    int tables = 0;  // tables entered so far

    Tally(SimulationSummary& summary, std::ostream* trace) : s_(summary) {
        if (trace != nullptr) {
            trace_.emplace(*trace);
        }
    }
    void newTable() override {
        ++tables;
        forward([&](TableObserver& t) { t.newTable(); });
    }
    void deal(int hand, int dealer, const std::array<int, 24>& values) override {
        forward([&](TableObserver& t) { t.deal(hand, dealer, values); });
    }
    void bid(int seat, int round, const std::string& action, const std::string& suit) override {
        forward([&](TableObserver& t) { t.bid(seat, round, action, suit); });
    }
    void alone(bool alone) override {
        forward([&](TableObserver& t) { t.alone(alone); });
    }
    void discard(int seat, int card) override {
        forward([&](TableObserver& t) { t.discard(seat, card); });
    }
    void play(int seat, int card) override {
        forward([&](TableObserver& t) { t.play(seat, card); });
    }
    void trick(int winner) override {
        forward([&](TableObserver& t) { t.trick(winner); });
    }
    void redeal(int dealer) override {
        ++s_.redeals;
        forward([&](TableObserver& t) { t.redeal(dealer); });
    }
    void hand(int maker, bool alone, std::array<int, 2> tricks, std::array<int, 2> points,
              std::array<int, 2> totals) override {
        ++s_.hands;
        s_.points += points[0] + points[1];
        forward([&](TableObserver& t) { t.hand(maker, alone, tricks, points, totals); });
    }
    void game(std::array<int, 2> totals, const std::string& result, int hands) override {
        ++s_.games;
        s_.team1Wins += result == "win" ? 1 : 0;
        s_.team2Wins += result == "loss" ? 1 : 0;
        s_.draws += result == "draw" ? 1 : 0;
        forward([&](TableObserver& t) { t.game(totals, result, hands); });
    }

  private:
    template <class F>
    void forward(F f) {
        if (trace_) {
            f(*trace_);
        }
    }
    SimulationSummary& s_;
    std::optional<JsonTrace> trace_;
};

// Passes over the idle frames before the next one in which a routine is due; returns how many.
int passOverIdleFrames(stage::Stage& stage) {
    const int frames = stage.idleFramesAhead(kStep);
    stage.advanceIdle(frames, kStep);
    return frames;
}

}  // namespace

SimulationSummary simulate(const SimulationOptions& options) {
    SimulationSummary summary;
    Tally tally(summary, options.trace);
    stage::HeadlessPlatform platform(/*echoLog=*/false, /*limit=*/0);
    AppSettings settings;
    settings.dataFolder = options.dataFolder;
    // Every game is played to its end: none is left to continue.
    settings.keepGameInProgress = false;
    // A summary and a trace are all that come out of it.
    settings.drawsNothing = true;
    App app(platform, options.seed, 1280, 800, settings);
    app.setTableObserver(&tally);
    SeatOnePlayer player;
    stage::Random monkey(options.seed ^ 0x5eedu);

    long framesThisGame = 0;
    int tablesSeen = tally.tables;
    while (summary.games < options.games) {
        if (tally.tables != tablesSeen) {
            tablesSeen = tally.tables;
            framesThisGame = 0;
        }
        if (++framesThisGame > kFramesPerGameLimit ||
            summary.framesStepped + summary.framesSkipped > kFramesPerGameLimit * options.games) {
            summary.finished = false;
            break;
        }
        bool acted = player.act(app);
        if (options.monkeyFrames > 0 && monkey.range(0, options.monkeyFrames) == 0) {
            const stage::Vec2 at{monkey.range(0.0f, 1280.0f), monkey.range(0.0f, 800.0f)};
            // Anywhere but on the control that leaves the game: a game left is not a game ended.
            const stage::StageObject* hit = app.stage().hitTest(at);
            if (hit == nullptr || hit->tag() != "backBtn") {
                app.stage().queueTap(at);
                acted = true;
            }
        }
        if (!acted && options.skipIdleFrames && !app.stage().tapsPending()) {
            const int idle = passOverIdleFrames(app.stage());
            summary.framesSkipped += idle;
            framesThisGame += idle;
        }
        app.frame(kStep);
        ++summary.framesStepped;
    }
    app.saveGame();
    summary.keepingTrouble = app.keepingTrouble();
    return summary;
}

void printSummary(std::ostream& out, const SimulationSummary& s) {
    const double perGame = s.games > 0 ? static_cast<double>(s.hands) / s.games : 0;
    const double perHand = s.hands > 0 ? static_cast<double>(s.points) / s.hands : 0;
    out << "games: " << s.games << '\n'
        << "hands: " << s.hands << '\n'
        << "redeals: " << s.redeals << '\n'
        << "team 1 wins: " << s.team1Wins << '\n'
        << "team 2 wins: " << s.team2Wins << '\n'
        << "draws: " << s.draws << '\n'
        << std::fixed << std::setprecision(2) << "average hands per game: " << perGame << '\n'
        << "points per hand: " << perHand << '\n';
}
