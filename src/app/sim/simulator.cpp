#include "app/sim/simulator.h"

#include <cmath>
#include <iomanip>
#include <memory>
#include <optional>

#include "app/kept_statistics.h"
#include "app/saved_game.h"
#include "app/settings_file.h"
#include "app/sim/built_in_player.h"
#include "app/sim/tally.h"
#include "app/table_observers.h"
#include "rules/card_value.h"
#include "rules/course.h"
#include "rules/shuffle.h"
#include "rules/strong_seat.h"
#include "rules/turned_seat.h"
#include "stage/headless/headless_platform.h"
#include "stage/random.h"
#include "store/folder.h"

namespace {

// One game on the course: the built-in player answers for seat 1 what the table would ask it,
// in the order the table asks, and the computer seats decide by their rules. Whatever the table
// does between two questions (its waits and glides) changes nothing of the course, so the game
// is the table's own, event for event and draw for draw.
class CourseGame {
  public:
    CourseGame(stage::Random& random, TableObserver& tell, bool groupTrumps,
               const std::array<SeatKind, 4>& seats, const rules::Variant& variant)
        : random_(random),
          tell_(tell),
          groupTrumps_(groupTrumps),
          builtIn_([this](int n) { return random_.range(0, n); }),
          turnedClassic_(classic_),
          course_(variant) {
        for (std::size_t i = 0; i < 4; ++i) {
            switch (seats[i]) {
                case SeatKind::BuiltIn:
                    players_[i] = &builtIn_;
                    break;
                case SeatKind::Classic:
                    // The computer seats' card rules name seats 2 to 4.
                    players_[i] =
                        i == 0 ? static_cast<rules::SeatDecisions*>(&turnedClassic_) : &classic_;
                    break;
                case SeatKind::Strong:
                    players_[i] = &strong_[i].emplace();
                    break;
            }
        }
    }

    // Plays the game to its end; "win", "loss" or "draw" for seats 1 and 3.
    std::string play() {
        tell_.newTable();
        course_.deal(shuffled());
        dealt();
        while (course_.phase() != rules::Phase::GameOver) {
            step();
        }
        return course_.gameResult();
    }

  private:
    std::array<int, 24> shuffled() {
        return rules::shuffledDeck([this](int n) { return random_.range(0, n); });
    }
    void dealt() {
        const rules::CourseState& s = course_.state();
        tell_.deal(s.round + 1, course_.dealer(), s.values);
    }
    rules::SeatDecisions& decisions(int seat) {
        return *players_[static_cast<std::size_t>(seat - 1)];
    }
    const rules::CourseState& state() const { return course_.state(); }
    // What `seat` knows now, in the one view the game keeps for every question.
    const rules::SeatView& viewOf(int seat) {
        course_.fillSeatView(seat, view_);
        return view_;
    }
    std::string turnedSuit() const {
        return std::string(course_.suitOf(rules::kTurnedCard).letters());
    }

    void step() {
        switch (course_.phase()) {
            case rules::Phase::Bidding:
                bid(state().turn);
                break;
            case rules::Phase::Exchange:
                exchange();
                break;
            case rules::Phase::Alone:
                alone();
                break;
            case rules::Phase::Playing:
                playCard(state().turn);
                break;
            case rules::Phase::NoTrump:
                course_.dealAgain(shuffled());
                tell_.redeal(course_.dealer());
                dealt();
                break;
            case rules::Phase::HandOver:
                course_.nextHand(shuffled());
                dealt();
                break;
            case rules::Phase::TrickDone:
            case rules::Phase::Undealt:
            case rules::Phase::GameOver:
                break;
        }
    }

    void bid(int seat) {
        const rules::SeatView& view = viewOf(seat);
        rules::SeatDecisions& d = decisions(seat);
        if (state().faceupRound) {
            const bool order = d.ordersUp(view);
            tell_.bid(seat, 1, order ? "order" : "pass", order ? turnedSuit() : "");
            if (!order) {
                course_.pass(seat);
                return;
            }
            course_.orderUp(seat);
            trumpMade();
            if (seat == 1) {
                // The user's row takes its order at once, before any card is given up.
                course_.sortHand(groupTrumps_);
            }
            return;
        }
        std::string named = d.namesSuit(view);
        if (named.empty() && !course_.mayPass(seat)) {
            // A dealer that must name and would pass names by the computer seats' rule, as the
            // table has it do.
            named = classic_.namesSuit(view);
        }
        tell_.bid(seat, 2, named.empty() ? "pass" : "name", named);
        if (named.empty()) {
            course_.pass(seat);
            return;
        }
        course_.nameSuit(seat, named);
        trumpMade();
        if (seat == 1) {
            course_.sortHand(groupTrumps_);
        }
    }

    void trumpMade() {
        // A row that groups its trumps takes its new order as soon as trump is known.
        if (groupTrumps_) {
            course_.sortHand(true);
        }
    }

    void exchange() {
        const int dealer = course_.dealer();
        const rules::SeatView& view = viewOf(dealer);
        const int card =
            view.hand.entries[static_cast<std::size_t>(decisions(dealer).givesUp(view))];
        tell_.discard(dealer, card);
        course_.giveUp(card);
        // The maker answers about playing alone while the turned card is still on its way into
        // the dealer's hand; it arrives before any card is played.
        if (course_.phase() == rules::Phase::Alone) {
            alone();
        }
        course_.takeUp();
        if (dealer == 1) {
            course_.sortHand(groupTrumps_);
        }
    }

    void alone() {
        const int maker = state().maker;
        const bool goes = decisions(maker).goesAlone(viewOf(maker));
        // The user's answer is told either way, a computer seat's only when it goes alone.
        if (maker == 1 || goes) {
            tell_.alone(maker, goes);
        }
        course_.goAlone(maker, goes);
    }

    void playCard(int seat) {
        const rules::SeatView& view = viewOf(seat);
        const int slot = decisions(seat).plays(view);
        const int card = view.hand.entries[static_cast<std::size_t>(slot)];
        tell_.play(seat, card);
        if (course_.play(seat, card) == rules::PlayOutcome::NextSeat) {
            return;
        }
        tell_.trick(course_.trickWinner());
        if (course_.collectTrick() == rules::CollectOutcome::NextTrick) {
            return;
        }
        const rules::HandResult& r = course_.handResult();
        tell_.hand(r.maker, r.alone, r.tricks, r.points, r.totals);
        if (course_.phase() == rules::Phase::GameOver) {
            tell_.game(r.totals, course_.gameResult(), state().round + 1);
        }
    }

    stage::Random& random_;
    TableObserver& tell_;
    bool groupTrumps_;
    BuiltInPlayer builtIn_;
    rules::ComputerSeat classic_;
    rules::TurnedSeat turnedClassic_;
    std::array<std::optional<rules::StrongSeat>, 4> strong_;
    std::array<rules::SeatDecisions*, 4> players_{};
    rules::Course course_;
    rules::SeatView view_;
};

// The data folder of a simulation: the settings that shape a course, and the statistics the
// games add to, written when they change as the app writes them.
class KeptFiles {
  public:
    explicit KeptFiles(const std::string& folder)
        : platform_(/*echoLog=*/false, /*limit=*/0), folder_(platform_, folder) {
        if (const auto settings = folder_.load<SettingsFile>()) {
            groupTrumps_ = settings->groupTrumps;
            variant_ = settings->variant();
        }
        statistics_.load(folder_);
    }
    bool groupTrumps() const { return groupTrumps_; }
    const rules::Variant& variant() const { return variant_; }
    // A new game at `table`: each is counted as its own.
    TableObserver& startGame(const TableChoice& table) {
        statistics_.startGame(freshGameId(), KeptStatistics::Start::New, table);
        return statistics_;
    }
    void keep(bool retry = false) { statistics_.keep(folder_, retry); }
    std::string trouble() const { return folder_.trouble(); }

  private:
    stage::HeadlessPlatform platform_;
    store::Folder folder_;
    bool groupTrumps_ = false;
    rules::Variant variant_;
    KeptStatistics statistics_;
};

// The table of the app that a simulation's games are played at, whose statistics they count:
// the same computer players at seats 2 to 4, whoever plays seat 1. A seating of mixed computer
// players, or paired games, which give seat 1's team to each side in turn, is no table of the
// app, and its games count at none.
std::optional<TableChoice> tableOf(const SimulationOptions& options,
                                   const rules::Variant& variant) {
    const SeatKind computers = options.seats[1];
    if (options.paired || computers == SeatKind::BuiltIn || options.seats[2] != computers ||
        options.seats[3] != computers) {
        return std::nullopt;
    }
    return TableChoice(
        computers == SeatKind::Strong ? ComputerPlayers::Strong : ComputerPlayers::Classic,
        variant);
}

}  // namespace

SimulationSummary simulate(const SimulationOptions& options) {
    SimulationSummary summary;
    Tally tally(summary, options.trace);
    std::optional<KeptFiles> kept;
    if (!options.dataFolder.empty()) {
        kept.emplace(options.dataFolder);
    }
    TableObservers observers({nullptr, &tally});
    const bool groupTrumps = kept && kept->groupTrumps();
    const rules::Variant variant =
        options.variant.value_or(kept ? kept->variant() : rules::Variant{});
    const std::optional<TableChoice> table = tableOf(options, variant);
    auto playOne = [&](stage::Random& random, const std::array<SeatKind, 4>& seats) {
        if (kept && table) {
            observers.set(0, &kept->startGame(*table));
        }
        const std::string result =
            CourseGame(random, observers, groupTrumps, seats, variant).play();
        if (kept) {
            kept->keep();
        }
        return result;
    };
    auto finish = [&] {
        if (kept) {
            kept->keep(/*retry=*/true);
            summary.keepingTrouble = kept->trouble();
            if (!table) {
                summary.keepingTrouble += std::string(summary.keepingTrouble.empty() ? "" : "; ") +
                                          "the statistics count no game of this seating, which is "
                                          "no table of the game";
            }
        }
        return summary;
    };
    if (!options.paired) {
        stage::RandomStreams random(options.seed);
        while (summary.games < options.games) {
            playOne(random.game, options.seats);
        }
        return finish();
    }
    const std::array<SeatKind, 4>& s = options.seats;
    const std::array<SeatKind, 4> traded = {s[1], s[0], s[3], s[2]};
    for (int deal = 0; deal < options.games; ++deal) {
        // Both games of a pair start from the same stream, so they are dealt the same cards.
        const std::uint32_t pairSeed =
            options.seed * 2654435761u + static_cast<std::uint32_t>(deal);
        for (const bool trade : {false, true}) {
            stage::RandomStreams random(pairSeed);
            const std::string result = playOne(random.game, trade ? traded : s);
            ++summary.firstTeamGames;
            summary.firstTeamWins += result == (trade ? "loss" : "win") ? 1 : 0;
        }
    }
    return finish();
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
    if (s.firstTeamGames > 0) {
        // The Wilson interval, which stays inside 0..100 % however few the games.
        const double n = s.firstTeamGames;
        const double p = s.firstTeamWins / n;
        const double z = 1.96;
        const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
        const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
        out << std::setprecision(1) << "team 1 won " << s.firstTeamWins << " of "
            << s.firstTeamGames << " games (" << 100 * p << " %, 95 % interval "
            << 100 * (centre - half) << "-" << 100 * (centre + half) << " %)\n";
    }
}
