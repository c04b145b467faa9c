#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/sim/simulator.h"
#include "app/sim/table_simulation.h"
#include "data_folder.h"
#include "json_text.h"
#include "rules/card_value.h"
#include "rules/trick_rules.h"
#include "rules/turns.h"
#include "table/seats.h"

namespace {

// One line of a trace, its fields read as the checks want them.
class Event {
  public:
    explicit Event(const std::string& line) : json_(readJson(line)) {}
    const store::JsonValue& at(const char* key) const {
        static const store::JsonValue kNone{};
        const store::JsonValue* found = json_.find(key);
        EXPECT_NE(found, nullptr) << key;
        return found != nullptr ? *found : kNone;
    }
    const std::string& text(const char* key) const { return at(key).text(); }
    int number(const char* key) const { return static_cast<int>(at(key).asSigned()); }
    std::vector<int> numbers(const char* key) const {
        std::vector<int> list;
        const store::JsonValue& array = at(key);
        for (std::size_t i = 0; i < array.size(); ++i) {
            list.push_back(static_cast<int>(array[i].asSigned()));
        }
        return list;
    }

  private:
    store::JsonValue json_;
};

// The trace of games played on the course alone, as --simulate plays them.
std::string traceOf(std::uint32_t seed, int games, const std::string& dataFolder = "") {
    std::ostringstream out;
    SimulationOptions o;
    o.games = games;
    o.seed = seed;
    o.trace = &out;
    o.dataFolder = dataFolder;
    EXPECT_EQ(simulate(o).games, games) << "seed " << seed;
    return out.str();
}

// The trace of games played on the table, headless, the built-in player tapping through the
// table's own handlers.
std::string tableTraceOf(std::uint32_t seed, int games, bool skip = true, int monkeyFrames = 0,
                         const std::string& dataFolder = "") {
    std::ostringstream out;
    TablePlayOptions o;
    o.games = games;
    o.seed = seed;
    o.trace = &out;
    o.skipIdleFrames = skip;
    o.monkeyFrames = monkeyFrames;
    o.dataFolder = dataFolder;
    const TablePlaySummary s = playOnTable(o);
    EXPECT_TRUE(s.finished) << "seed " << seed;
    EXPECT_EQ(s.games, games) << "seed " << seed;
    return out.str();
}

// Reads a trace back and checks what must hold in every game, whatever the cards.
class TraceChecker {
  public:
    explicit TraceChecker(std::uint32_t seed) : seed_(seed) {}

    void check(const std::string& trace) {
        std::istringstream in(trace);
        std::string line;
        while (std::getline(in, line)) {
            const Event e(line);
            const std::string& ev = e.text("ev");
            if (ev == "deal") {
                onDeal(e);
            } else if (ev == "discard") {
                onDiscard(e);
            } else if (ev == "play") {
                onPlay(e);
            } else if (ev == "bid") {
                if (e.text("action") != "pass") {
                    trump_ = e.text("suit");
                }
            } else if (ev == "alone") {
                alone_ = e.at("alone").flag();
            } else if (ev == "trick") {
                onTrick(e);
            } else if (ev == "redeal") {
                redealt_ = true;
                EXPECT_EQ(e.number("dealer"), dealer_) << where();
            } else if (ev == "hand") {
                onHand(e);
            } else if (ev == "game") {
                onGame(e);
            }
        }
        EXPECT_GT(games_, 0) << where();
    }

  private:
    std::string where() const {
        return "seed " + std::to_string(seed_) + ", game " + std::to_string(games_ + 1) +
               ", hand " + std::to_string(handsThisGame_ + 1);
    }

    void onDeal(const Event& e) {
        if (e.number("game") != game_) {
            // A new table: the game before it ended, or was left.
            game_ = e.number("game");
            handsThisGame_ = 0;
            totals_ = {0, 0};
            firstDeal_ = true;
            redealt_ = false;
        }
        const std::vector<int> values = e.numbers("values");
        EXPECT_EQ(std::set<int>(values.begin(), values.end()).size(), 24u) << where();
        const int dealer = e.number("dealer");
        if (firstDeal_) {
            EXPECT_EQ(dealer, 1) << where();  // the user deals the first hand of a game
        } else if (redealt_) {
            EXPECT_EQ(dealer, dealer_) << "a redeal keeps the dealer, " << where();
        } else {
            EXPECT_EQ(dealer, dealer_ % 4 + 1) << "the deal passes on, " << where();
        }
        firstDeal_ = false;
        redealt_ = false;
        dealer_ = dealer;
        EXPECT_EQ(e.number("hand"), handsThisGame_ + 1) << where();
        values_ = values;
        const int turner = dealer % 4 + 1;
        for (auto& hand : hands_) {
            hand.clear();
        }
        for (int k = 0; k < 20; ++k) {
            hands_[static_cast<std::size_t>(dealSeat(turner, k) - 1)].insert(k);
        }
        played_.fill({});
        tricks_ = 0;
        trick_.clear();
        trickSeats_.clear();
        trump_.clear();
        alone_ = false;
    }

    // Every trick holds a card of each seat, but none of the partner's while the user plays
    // alone; its winner is the one the rules name.
    void onTrick(const Event& e) {
        const bool partnerOut = alone_;
        EXPECT_EQ(trick_.size(), static_cast<std::size_t>(rules::cardsInTrick(partnerOut)))
            << where();
        std::vector<rules::SeatCard> judged;
        std::set<int> seats;
        for (std::size_t k = 0; k < trick_.size(); ++k) {
            const int value = values_[static_cast<std::size_t>(trick_[k])];
            const int seat = trickSeats_[k];
            seats.insert(seat);
            judged.push_back({seat,
                              {suitOf(trick_[k]), rules::trumpRank(rules::suitOf(value),
                                                                   rules::rankOf(value), trump_)}});
        }
        EXPECT_EQ(seats.size(), trick_.size()) << "one card a seat, " << where();
        EXPECT_EQ(seats.count(3), partnerOut ? 0u : 1u) << where();
        EXPECT_EQ(e.number("winner"), rules::trickWinner(judged, trump_)) << where();
        ++tricks_;
        trick_.clear();
        trickSeats_.clear();
    }

    void onDiscard(const Event& e) {
        const int seat = e.number("seat");
        EXPECT_EQ(seat, dealer_) << where();
        auto& hand = hands_[static_cast<std::size_t>(seat - 1)];
        EXPECT_EQ(hand.erase(e.number("card")), 1u) << "gives up its own card, " << where();
        hand.insert(23);
    }

    std::string suitOf(int card) const {
        return std::string(rules::suitOf(values_[static_cast<std::size_t>(card)]));
    }

    void onPlay(const Event& e) {
        const int seat = e.number("seat");
        const int card = e.number("card");
        auto& hand = hands_[static_cast<std::size_t>(seat - 1)];
        if (seat == 1 && !trick_.empty()) {
            // The user follows the printed suit led whenever able.
            const std::string led = suitOf(trick_.front());
            bool canFollow = false;
            for (int c : hand) {
                canFollow = canFollow || suitOf(c) == led;
            }
            if (canFollow) {
                EXPECT_EQ(suitOf(card), led) << where();
            }
        }
        EXPECT_EQ(hand.erase(card), 1u)
            << "seat " << seat << " plays card " << card << " it holds, once, " << where();
        trick_.push_back(card);
        trickSeats_.push_back(seat);
    }

    void onHand(const Event& e) {
        EXPECT_EQ(tricks_, 5) << where();
        const std::vector<int> tricks = e.numbers("tricks");
        EXPECT_EQ(tricks[0] + tricks[1], 5) << where();
        const std::vector<int> points = e.numbers("points");
        totals_[0] += points[0];
        totals_[1] += points[1];
        const std::vector<int> totals = e.numbers("totals");
        EXPECT_EQ(totals[0], totals_[0]) << where();
        EXPECT_EQ(totals[1], totals_[1]) << where();
        ++handsThisGame_;
    }

    void onGame(const Event& e) {
        const std::vector<int> totals = e.numbers("totals");
        EXPECT_EQ(totals[0], totals_[0]) << where();
        EXPECT_EQ(totals[1], totals_[1]) << where();
        EXPECT_TRUE(totals[0] >= 10 || totals[1] >= 10 || handsThisGame_ == 15) << where();
        EXPECT_LE(handsThisGame_, 15) << where();
        EXPECT_EQ(e.number("hands"), handsThisGame_) << where();
        const std::string& result = e.text("result");
        EXPECT_EQ(result, totals[0] > totals[1]   ? "win"
                          : totals[0] < totals[1] ? "loss"
                                                  : "draw")
            << where();
        ++games_;
        handsThisGame_ = 0;
        totals_ = {0, 0};
        firstDeal_ = true;
    }

    std::uint32_t seed_;
    int game_ = 1;
    int games_ = 0;
    int handsThisGame_ = 0;
    int dealer_ = 1;
    bool firstDeal_ = true;
    bool redealt_ = false;
    std::vector<int> values_;
    std::array<std::set<int>, 4> hands_;
    std::array<std::set<int>, 4> played_;
    int tricks_ = 0;
    std::vector<int> trick_;
    std::vector<int> trickSeats_;
    std::string trump_;
    bool alone_ = false;
    std::array<int, 2> totals_{0, 0};
};

// The 500 seeds run in ten shards, so that the test runner spreads them over the cores.
class WholeGames : public ::testing::TestWithParam<int> {};

TEST_P(WholeGames, EveryGameEndsAndKeepsTheRules) {
    for (int i = 0; i < 50; ++i) {
        const auto seed = static_cast<std::uint32_t>(GetParam() * 50 + i + 1);
        TraceChecker(seed).check(traceOf(seed, 1));
    }
}
INSTANTIATE_TEST_SUITE_P(Seeds, WholeGames, ::testing::Range(0, 10));

TEST(Simulation, TheSameSeedWritesTheSameTraceAndSkippingFramesChangesNothing) {
    for (std::uint32_t seed : {1u, 7u, 123456u}) {
        const std::string first = tableTraceOf(seed, 2);
        EXPECT_EQ(tableTraceOf(seed, 2), first) << "seed " << seed;
        EXPECT_EQ(tableTraceOf(seed, 2, /*skip=*/false), first) << "seed " << seed;
    }
    EXPECT_NE(traceOf(1, 1), traceOf(2, 1));
}

// The course is the whole game: played alone it writes the table's own trace, event for event,
// the built-in player's draws from the game's stream included, with the hand's order grouped
// or not and over several games of one stream.
TEST(Simulation, TheCourseAlonePlaysTheTablesGames) {
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        EXPECT_EQ(traceOf(seed, 1), tableTraceOf(seed, 1)) << "seed " << seed;
    }
    EXPECT_EQ(traceOf(77, 3), tableTraceOf(77, 3));
    for (std::uint32_t seed : {3u, 8u, 21u}) {
        DataFolder course("course-grouped");
        DataFolder table("table-grouped");
        for (const DataFolder* f : {&course, &table}) {
            std::ofstream(f->path() / "settings.json")
                << R"({"version":1,"soundOn":true,"speed":1,"fourColourDeck":false,)"
                << R"("largePrint":false,"groupTrumps":true})";
        }
        EXPECT_EQ(traceOf(seed, 1, course.string()), tableTraceOf(seed, 1, true, 0, table.string()))
            << "seed " << seed << ", trumps grouped";
    }
}

// Paired games deal each pair the same cards, the teams' players trading seats; the computer
// seats' rules can sit anywhere, seat 1 included.
TEST(Simulation, PairedGamesDealEachPairAlike) {
    std::ostringstream out;
    SimulationOptions o;
    o.games = 6;
    o.seed = 5;
    o.trace = &out;
    o.paired = true;
    o.seats = {SeatKind::Classic, SeatKind::Classic, SeatKind::Classic, SeatKind::Classic};
    const SimulationSummary s = simulate(o);
    EXPECT_EQ(s.games, 12);
    EXPECT_EQ(s.firstTeamGames, 12);
    std::vector<std::string> firstDeals;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        const Event e(line);
        if (e.text("ev") == "deal" && e.number("hand") == 1) {
            firstDeals.push_back(e.at("values").dump());
        }
    }
    ASSERT_EQ(firstDeals.size(), 12u);
    for (std::size_t pair = 0; pair < 6; ++pair) {
        EXPECT_EQ(firstDeals[2 * pair], firstDeals[2 * pair + 1]) << "pair " << pair;
    }
    EXPECT_NE(firstDeals[0], firstDeals[2]);
    // The same players on both sides: over both orientations each pair of players wins as
    // often as its cards allow, so neither side takes every game.
    EXPECT_GT(s.firstTeamWins, 0);
    EXPECT_LT(s.firstTeamWins, 12);
}

// Random taps anywhere, at any moment (during glides, during a trick on show), mixed with the
// built-in player's moves: every game still ends and keeps the rules.
class MonkeyGames : public ::testing::TestWithParam<int> {};

TEST_P(MonkeyGames, RandomTapsBreakNothing) {
    for (int i = 0; i < 20; ++i) {
        const auto seed = static_cast<std::uint32_t>(1000 + GetParam() * 20 + i);
        TraceChecker(seed).check(tableTraceOf(seed, 1, true, /*monkeyFrames=*/12));
    }
}
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyGames, ::testing::Range(0, 10));

}  // namespace
