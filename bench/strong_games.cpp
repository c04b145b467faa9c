// Whole games on the rules alone, to measure the Strong player: win rates over paired deals
// (each deal sequence played twice, the teams' seats swapped) and the cost of each decision.
//
// usage: strong_games [--pairs N] [--seats A,B,C,D] [--play-samples N] [--bid-samples N]
//                     [--threads N] [--first-pair N] [--referee on]
// Seats are "strong" or "classic", seat 1 first (default strong,classic,strong,classic). The
// team of seat 1 is reported: its games won of the 2N played, with a 95 % interval, and every
// Strong decision's CPU time (median, p99, max) and the allocations made during decisions.
// With --referee on, a referee that sees every card also tells where the Strong seats lose by
// not seeing them (OpenCardReferee); its searches are not counted in the decisions' time.

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <mutex>
#include <new>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "rules/bidding.h"
#include "rules/choose_card.h"
#include "rules/course.h"
#include "rules/strong_seat.h"

#include "open_card_referee.h"

namespace {

// Allocations of this thread, counted so that a decision can be shown to make none.
thread_local long tAllocations = 0;

}  // namespace

void* operator new(std::size_t size) {
    ++tAllocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The computer seats' rules at seat 1: they name only seats 2 to 4, so seat 1 plays by the
// rules of seat 3 with the table turned by two.
class TurnedClassic : public rules::SeatDecisions {
  public:
    bool ordersUp(const rules::SeatView& v) override { return classic_.ordersUp(v); }
    std::string namesSuit(const rules::SeatView& v) override {
        std::string suit = classic_.namesSuit(v);
        // Seat 1 may not name the turned-down suit: the next pair in the same order, if any.
        if (suit == v.turnedSuit.letters()) {
            suit.clear();
            for (const char* s : {"h", "d", "s", "c"}) {
                if (s != v.turnedSuit.letters() && v.hand.count(s) >= 2) {
                    return s;
                }
            }
        }
        return suit;
    }
    int givesUp(const rules::SeatView& v) override { return classic_.givesUp(v); }
    bool goesAlone(const rules::SeatView&) override { return false; }
    int plays(const rules::SeatView& v) override {
        auto turned = [](int seat) { return seat == 0 ? 0 : (seat + 1) % 4 + 1; };
        rules::TrickPicture trick;
        for (int seat = 1; seat <= 4; ++seat) {
            trick.suits[static_cast<std::size_t>(turned(seat) - 1)] = v.trick.suit(seat - 1);
            trick.franks[static_cast<std::size_t>(turned(seat) - 1)] = v.trick.frank(seat - 1);
        }
        return rules::chooseCardSlot(v.hand, trick, turned(v.turner), turned(v.seat), v.trump);
    }

  private:
    rules::ComputerSeat classic_;
};

// What the harness records of Strong's decisions.
struct DecisionCosts {
    std::vector<float> playMs;
    std::vector<float> bidMs;
    long allocations = 0;
};

// Times every decision of the seat it wraps and counts what it allocates.
class Timed : public rules::SeatDecisions {
  public:
    Timed(rules::SeatDecisions& inner, DecisionCosts& costs) : inner_(inner), costs_(costs) {}
    template <class F>
    std::invoke_result_t<F> measure(std::vector<float>& into, F decide) {
        const long before = tAllocations;
        const double start = threadCpuMs();
        auto result = decide();
        const double elapsed = threadCpuMs() - start;
        costs_.allocations += tAllocations - before;
        into.push_back(static_cast<float>(elapsed));
        return result;
    }

    bool ordersUp(const rules::SeatView& v) override {
        return measure(costs_.bidMs, [&] { return inner_.ordersUp(v); });
    }
    std::string namesSuit(const rules::SeatView& v) override {
        return measure(costs_.bidMs, [&] { return inner_.namesSuit(v); });
    }
    int givesUp(const rules::SeatView& v) override {
        return measure(costs_.bidMs, [&] { return inner_.givesUp(v); });
    }
    bool goesAlone(const rules::SeatView& v) override {
        return measure(costs_.bidMs, [&] { return inner_.goesAlone(v); });
    }
    int plays(const rules::SeatView& v) override {
        return measure(costs_.playMs, [&] { return inner_.plays(v); });
    }

  private:
    rules::SeatDecisions& inner_;
    DecisionCosts& costs_;
};

// The deals of one game: the same sequence for both games of a pair.
class Deals {
  public:
    explicit Deals(std::uint64_t seed) : random_(seed * 0x9E3779B97F4A7C15ULL + 1) {}
    std::array<int, 24> next() {
        std::array<int, 24> values{};
        for (int i = 0; i < 24; ++i) {
            values[static_cast<std::size_t>(i)] = i + 1;
        }
        std::shuffle(values.begin(), values.end(), random_);
        return values;
    }

  private:
    std::mt19937_64 random_;
};

struct GameTally {
    int points = 0;  // team 1's points less team 2's
    bool won = false;
    bool drawn = false;
    int illegal = 0;  // cards a seat chose that the course refused
};

int cardOf(const rules::Course& c, int seat, int slot) {
    return c.seat(seat).cardsList.at(static_cast<std::size_t>(slot));
}

// The seats as `kinds` names them, seat 1 first, and the referee when one watches.
struct Table {
    std::array<rules::SeatDecisions*, 4> seats;
    std::array<std::string, 4> kinds;
    OpenCardReferee* referee = nullptr;
};

GameTally playGame(std::uint64_t seed, const Table& table) {
    const std::array<rules::SeatDecisions*, 4>& seats = table.seats;
    auto isStrong = [&](int seat) {
        return table.kinds[static_cast<std::size_t>(seat - 1)] == "strong";
    };
    rules::Course c;
    Deals deals(seed);
    GameTally tally;
    c.deal(deals.next());
    for (;;) {
        if (table.referee != nullptr) {
            table.referee->look(c);
        }
        const rules::CourseState& s = c.state();
        switch (c.phase()) {
            case rules::Phase::Bidding: {
                const int seat = s.turn;
                rules::SeatDecisions& d = *seats[static_cast<std::size_t>(seat - 1)];
                const rules::SeatView view = c.seatView(seat);
                if (s.faceupRound) {
                    d.ordersUp(view) ? c.orderUp(seat) : c.pass(seat);
                    break;
                }
                const std::string suit = d.namesSuit(view);
                if (suit.empty() && c.mayPass(seat)) {
                    c.pass(seat);
                } else {
                    c.nameSuit(seat, suit.empty() ? std::string("h") : suit);
                }
                break;
            }
            case rules::Phase::Exchange: {
                const int dealer = c.dealer();
                const int slot =
                    seats[static_cast<std::size_t>(dealer - 1)]->givesUp(c.seatView(dealer));
                c.giveUp(cardOf(c, dealer, slot));
                c.takeUp();
                break;
            }
            case rules::Phase::Alone: {
                const int maker = s.maker;
                c.goAlone(maker,
                          seats[static_cast<std::size_t>(maker - 1)]->goesAlone(c.seatView(maker)));
                break;
            }
            case rules::Phase::Playing: {
                const int seat = s.turn;
                const rules::SeatView view = c.seatView(seat);
                const int slot = seats[static_cast<std::size_t>(seat - 1)]->plays(view);
                if (table.referee != nullptr && isStrong(seat)) {
                    table.referee->cardChosen(c, view, slot);
                }
                int card = cardOf(c, seat, slot);
                if (!c.mayPlay(seat, card)) {
                    ++tally.illegal;
                    card = cardOf(c, seat, view.legal[0]);
                }
                c.play(seat, card);
                break;
            }
            case rules::Phase::TrickDone:
                c.collectTrick();
                break;
            case rules::Phase::NoTrump:
                c.dealAgain(deals.next());
                break;
            case rules::Phase::HandOver:
                if (table.referee != nullptr) {
                    table.referee->handScored(c, isStrong(c.handResult().maker));
                }
                c.nextHand(deals.next());
                break;
            case rules::Phase::GameOver:
                if (table.referee != nullptr) {
                    table.referee->handScored(c, isStrong(c.handResult().maker));
                }
                tally.points = s.tot1 - s.tot2;
                tally.won = s.tot1 > s.tot2;
                tally.drawn = s.tot1 == s.tot2;
                return tally;
            case rules::Phase::Undealt:
                return tally;
        }
    }
}

struct Options {
    int pairs = 200;
    int firstPair = 1;
    std::array<std::string, 4> seats = {"strong", "classic", "strong", "classic"};
    rules::StrongSamples samples;
    int threads = 8;
    bool referee = false;
};

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--pairs") {
            o.pairs = std::stoi(value);
        } else if (name == "--first-pair") {
            o.firstPair = std::stoi(value);
        } else if (name == "--play-samples") {
            o.samples.play = std::stoi(value);
        } else if (name == "--bid-samples") {
            o.samples.bid = std::stoi(value);
        } else if (name == "--threads") {
            o.threads = std::max(1, std::stoi(value));
        } else if (name == "--referee") {
            o.referee = value == "on";
        } else if (name == "--seats") {
            std::istringstream in(value);
            for (std::string& seat : o.seats) {
                std::getline(in, seat, ',');
            }
        } else {
            std::fprintf(stderr, "strong_games: unknown option %s\n", name.c_str());
            std::exit(2);
        }
    }
    return o;
}

// One thread's players: a Strong seat keeps its search table from game to game.
struct Players {
    Players(const Options& o, DecisionCosts& costs) {
        for (int seat = 0; seat < 4; ++seat) {
            strong[static_cast<std::size_t>(seat)] = std::make_unique<rules::StrongSeat>(o.samples);
            timed[static_cast<std::size_t>(seat)] =
                std::make_unique<Timed>(*strong[static_cast<std::size_t>(seat)], costs);
        }
    }
    // The players for the seats as `kinds` names them, seat 1 first.
    Table seated(const std::array<std::string, 4>& kinds) {
        Table table{{}, kinds, referee.get()};
        std::array<rules::SeatDecisions*, 4>& seats = table.seats;
        for (std::size_t i = 0; i < 4; ++i) {
            if (kinds[i] == "strong") {
                seats[i] = timed[i].get();
            } else if (i == 0) {
                seats[i] = &turnedClassic;
            } else {
                seats[i] = &classic;
            }
        }
        return table;
    }
    std::array<std::unique_ptr<rules::StrongSeat>, 4> strong;
    std::array<std::unique_ptr<Timed>, 4> timed;
    rules::ComputerSeat classic;
    TurnedClassic turnedClassic;
    std::unique_ptr<OpenCardReferee> referee;
};

float percentile(std::vector<float>& v, double p) {
    if (v.empty()) {
        return 0.0F;
    }
    const auto k = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1));
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
    return v[k];
}

}  // namespace

int main(int argc, char** argv) {
    const Options o = parse(argc, argv);
    // The second game of a pair turns the table by one seat, so that the other team sits
    // where the first team sat and gets its cards.
    std::array<std::string, 4> swapped;
    for (std::size_t i = 0; i < 4; ++i) {
        swapped[(i + 1) % 4] = o.seats[i];
    }

    std::atomic<int> nextPair{0};
    std::mutex merge;
    long won = 0;
    long drawn = 0;
    long points = 0;
    long illegal = 0;
    DecisionCosts all;
    RefereeTally referee;
    auto work = [&] {
        DecisionCosts costs;
        Players players(o, costs);
        if (o.referee) {
            players.referee = std::make_unique<OpenCardReferee>();
        }
        long w = 0;
        long d = 0;
        long p = 0;
        long bad = 0;
        for (int i = nextPair++; i < o.pairs; i = nextPair++) {
            const auto seed = static_cast<std::uint64_t>(o.firstPair + i);
            const GameTally first = playGame(seed, players.seated(o.seats));
            const GameTally second = playGame(seed, players.seated(swapped));
            w += (first.won ? 1 : 0) + (!second.won && !second.drawn ? 1 : 0);
            d += (first.drawn ? 1 : 0) + (second.drawn ? 1 : 0);
            p += first.points - second.points;
            bad += first.illegal + second.illegal;
        }
        std::lock_guard<std::mutex> lock(merge);
        won += w;
        drawn += d;
        points += p;
        illegal += bad;
        all.playMs.insert(all.playMs.end(), costs.playMs.begin(), costs.playMs.end());
        all.bidMs.insert(all.bidMs.end(), costs.bidMs.begin(), costs.bidMs.end());
        all.allocations += costs.allocations;
        if (players.referee) {
            referee.add(players.referee->tally());
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < o.threads; ++t) {
        threads.emplace_back(work);
    }
    for (std::thread& t : threads) {
        t.join();
    }

    const double games = 2.0 * o.pairs;
    const double share = static_cast<double>(won) / games;
    // Wilson's interval, which stays inside 0..1 near the ends.
    const double z = 1.96;
    const double centre = (share + z * z / (2 * games)) / (1 + z * z / games);
    const double half = z * std::sqrt(share * (1 - share) / games + z * z / (4 * games * games)) /
                        (1 + z * z / games);
    std::printf("seats %s,%s,%s,%s; samples %d / %d; %d paired deals\n", o.seats[0].c_str(),
                o.seats[1].c_str(), o.seats[2].c_str(), o.seats[3].c_str(), o.samples.play,
                o.samples.bid, o.pairs);
    std::printf(
        "team of seat 1 won %ld of %.0f games (%.1f %%, 95 %% interval %.1f-%.1f %%), "
        "%ld drawn, %+.2f points a game\n",
        won, games, 100 * share, 100 * (centre - half), 100 * (centre + half), drawn,
        static_cast<double>(points) / games);
    for (auto* kind : {&all.playMs, &all.bidMs}) {
        const char* name = kind == &all.playMs ? "card play" : "trump making";
        const std::size_t n = kind->size();
        const float maxMs = n > 0 ? *std::max_element(kind->begin(), kind->end()) : 0.0F;
        const float p99 = percentile(*kind, 0.99);
        const float median = percentile(*kind, 0.5);
        std::printf("%s: %zu decisions, CPU ms median %.3f, p99 %.3f, max %.3f\n", name, n,
                    static_cast<double>(median), static_cast<double>(p99),
                    static_cast<double>(maxMs));
    }
    std::printf("allocations during decisions: %ld; cards refused by the course: %ld\n",
                all.allocations, illegal);
    std::printf("Strong seat: %zu bytes and a search table of %zu KiB\n", sizeof(rules::StrongSeat),
                rules::DealSolver::kTableEntries * 24 / 1024);
    if (o.referee) {
        referee.print();
    }
    return 0;
}
