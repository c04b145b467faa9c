/*
 * Holds the search to the game's own rules code. Random cards first show that the tables of
 * TrumpOrder give the same trick winner and the same playable cards as trickWinner and legalSlots.
 * Then whole endings are solved twice, by DealSolver and by an exhaustive minimax built on those
 * two rule functions, and the answers are compared. A last table checks which cards the search
 * bothers to try. Seats run from 0 to 3 here, but SeatCard and trickWinner count them from 1,
 * hence the +1 and -1 where the two meet.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "card_names.h"
#include "rules/card_value.h"
#include "rules/deal_solver.h"
#include "rules/legal.h"
#include "rules/trick_rules.h"

namespace {

using rules::cardBit;
using rules::cardCount;
using rules::CardSet;

std::string letterOf(int trump) {
    return std::string(rules::suitLetter(trump).letters());
}

rules::PlayedCard playedCard(int value, const std::string& trump) {
    const std::string suit(rules::suitOf(value));
    return {suit, rules::trumpRank(suit, rules::rankOf(value), trump)};
}

// Slot i holds values[i], so a slot number from legalSlots indexes straight back into the list the
// hand was built from. A list shorter than five leaves the slots at the end empty.
rules::SeatHand seatHandOf(const std::vector<int>& values, const std::string& trump) {
    rules::SeatHand hand;
    for (std::size_t slot = 0; slot < 5; ++slot) {
        if (slot >= values.size()) {
            hand.entries[slot] = rules::SeatHand::kEmpty;
            continue;
        }
        const rules::PlayedCard c = playedCard(values[slot], trump);
        hand.entries[slot] = static_cast<int>(slot);
        hand.suits[slot] = c.suit;
        hand.franks[slot] = c.frank;
        hand.values[slot] = values[slot];
    }
    return hand;
}

// The search compares cards by its own tables; they must say what the game's rules say.
TEST(SearchRules, JudgeTricksAndFollowSuitsAsTheGameDoes) {
    std::mt19937 random(20);
    std::vector<int> deck(24);
    for (int v = 1; v <= 24; ++v) {
        deck[static_cast<std::size_t>(v - 1)] = v;
    }
    for (int trump = 0; trump < 4; ++trump) {
        const rules::TrumpOrder order(trump);
        const std::string letter = letterOf(trump);
        for (int round = 0; round < 3000; ++round) {
            std::shuffle(deck.begin(), deck.end(), random);
            const int leader = static_cast<int>(random() % 4);
            // Every third round one seat sits out. An offset of 1 to 3 from the leader cannot come
            // back to the leader, so deck[0] is always the card led.
            const int sitOut =
                round % 3 == 0 ? static_cast<int>((leader + 1 + random() % 3) % 4) : -1;
            std::vector<rules::SeatCard> played;
            int best = 0;
            int bestSeat = leader;
            // A seat sitting out is skipped but still uses up its i, so its card is in neither the
            // trick nor the hand below, which starts at deck[4].
            for (int i = 0, seat = leader; i < 4; ++i, seat = (seat + 1) % 4) {
                if (seat == sitOut) {
                    continue;
                }
                const int value = deck[static_cast<std::size_t>(i)];
                played.push_back({seat + 1, playedCard(value, letter)});
                // Card values start at 1, so 0 means no card is down yet and the first is taken
                // without a comparison. Each later card is asked whether it beats the best so far.
                if (best == 0 || order.beats(order.rankOf(value), order.rankOf(best))) {
                    best = value;
                    bestSeat = seat;
                }
            }
            ASSERT_EQ(bestSeat + 1, rules::trickWinner(played, letter))
                << "trump " << letter << " led " << rules::cardName(deck[0]);

            // The hand has one to five cards, and every fourth round asks for a lead. The 20
            // pairings of round % 4 and round % 5 come up 150 times each per trump, so leading and
            // following both meet every hand size.
            const std::vector<int> hand(deck.begin() + 4, deck.begin() + 4 + 1 + round % 5);
            const rules::Suit led =
                round % 4 == 0 ? rules::Suit() : rules::Suit(rules::suitOf(deck[0]));
            const rules::SlotList slots = rules::legalSlots(seatHandOf(hand, letter), led);
            CardSet expected = 0;
            for (int slot : slots) {
                expected |= cardBit(hand[static_cast<std::size_t>(slot)]);
            }
            CardSet held = 0;
            for (int v : hand) {
                held |= cardBit(v);
            }
            ASSERT_EQ(order.valuesOf(order.playable(order.ranksOf(held), rules::suitIndex(led))),
                      expected)
                << "trump " << letter << " led " << led;
        }
    }
}

// Plain minimax on the game's own legalSlots and trickWinner: the makers' tricks to come.
int plainMinimax(std::array<std::vector<int>, 4> hands, int toPlay,
                 std::vector<rules::SeatCard> trick, const std::string& trump, int makersTeam,
                 int sitOut) {
    const std::size_t inTrick = sitOut >= 0 ? 3 : 4;
    if (trick.size() == inTrick) {
        const int winner = rules::trickWinner(trick, trump) - 1;
        const int won = winner % 2 == makersTeam ? 1 : 0;
        // Seats in play hold equally many cards when a trick ends, so an empty hand at the winner
        // means this was the last trick.
        if (hands[static_cast<std::size_t>(winner)].empty()) {
            return won;
        }
        return won + plainMinimax(hands, winner, {}, trump, makersTeam, sitOut);
    }
    const std::vector<int> mine = hands[static_cast<std::size_t>(toPlay)];
    const rules::Suit led = trick.empty() ? rules::Suit() : rules::Suit(trick.front().card.suit);
    int next = (toPlay + 1) % 4;
    if (next == sitOut) {
        next = (next + 1) % 4;
    }
    const bool makers = toPlay % 2 == makersTeam;
    // Both start values lie outside the 0 to 5 tricks a hand can give, so the first legal card
    // replaces them.
    int best = makers ? -1 : 99;
    for (int slot : rules::legalSlots(seatHandOf(mine, trump), led)) {
        // Each card is tried on fresh copies, so that the next one starts from the same position.
        // No value occurs twice in a deck, so the find below hits exactly the card played.
        auto rest = hands;
        auto& hand = rest[static_cast<std::size_t>(toPlay)];
        const int value = mine[static_cast<std::size_t>(slot)];
        hand.erase(std::find(hand.begin(), hand.end(), value));
        auto more = trick;
        more.push_back({toPlay + 1, playedCard(value, trump)});
        const int tricks = plainMinimax(rest, next, more, trump, makersTeam, sitOut);
        best = makers ? std::max(best, tricks) : std::min(best, tricks);
    }
    return best;
}

TEST(DealSolver, AnswersAsPlainMinimaxOnTheGamesRules) {
    std::mt19937 random(5);
    std::vector<int> deck(24);
    for (int v = 1; v <= 24; ++v) {
        deck[static_cast<std::size_t>(v - 1)] = v;
    }
    // One solver for every deal, so that what its table keeps from one deal meets the next.
    rules::DealSolver solver;
    // Three tricks to go: the table is asked at two trick starts, and the plain minimax stays
    // quick enough to run on every deal.
    constexpr int tricks = 3;
    for (int round = 0; round < 200; ++round) {
        std::shuffle(deck.begin(), deck.end(), random);
        const rules::HandSetting setting{static_cast<int>(random() % 4),
                                         static_cast<int>(random() % 2),
                                         round % 3 == 0 ? static_cast<int>(random() % 4) : -1};
        // This must come before order() is used: the ranks put into the state below belong to this
        // hand's trump.
        solver.setHand(setting);
        rules::PlayState s;
        std::array<std::vector<int>, 4> hands;
        for (int seat = 0, next = 0; seat < 4; ++seat) {
            if (seat == setting.sitOut) {
                continue;
            }
            for (int i = 0; i < tricks; ++i) {
                const int value = deck[static_cast<std::size_t>(next++)];
                hands[static_cast<std::size_t>(seat)].push_back(value);
                s.hands[static_cast<std::size_t>(seat)] |=
                    rules::rankBit(solver.order().rankOf(value));
            }
        }
        s.tricksLeft = tricks;
        s.makersTricks = 5 - tricks - static_cast<int>(random() % 2);
        s.leader = s.toPlay = (setting.sitOut + 1 + static_cast<int>(random() % 3)) % 4;
        if (s.leader == setting.sitOut) {
            s.leader = s.toPlay = (s.leader + 1) % 4;
        }
        std::vector<rules::SeatCard> trick;
        // Every other deal starts with the leader's first card down, so that positions inside
        // a trick are asked too.
        if (round % 2 == 1) {
            auto& lead = hands[static_cast<std::size_t>(s.leader)];
            const int value = lead.front();
            trick.push_back({s.leader + 1, playedCard(value, letterOf(setting.trump))});
            // The card has to leave both sides. play moves the search's state on, including the
            // toPlay that the plain minimax is then given, and the erase takes the card from the
            // plain hand.
            solver.play(s, solver.order().rankOf(value));
            lead.erase(lead.begin());
        }
        const int expected = plainMinimax(hands, s.toPlay, trick, letterOf(setting.trump),
                                          setting.makersTeam, setting.sitOut);
        // makersReach answers only yes or no, so it takes all six targets to pin the exact count.
        // With 2 tricks made and 1 to come, targets 0 to 3 must be reached, 4 and 5 not.
        for (int target = 0; target <= 5; ++target) {
            ASSERT_EQ(solver.makersReach(s, target), s.makersTricks + expected >= target)
                << "deal " << round << ", target " << target;
        }
    }
}

// Cards of a suit with none held elsewhere between them take the same tricks, so one can stand for
// the run: with Kd Ad in hand and the Qd outside, only the ace is tried.
TEST(DealSolver, TriesTheHighestCardOfEachRunThatNoOtherSeatSplits) {
    struct Case {
        const char* what;
        int trump;
        const char* mine;
        const char* others;   // held by the next seat
        const char* onTable;  // led by the previous seat
        // The left jack is listed apart from the hearts around it because it follows diamonds. In
        // the last case the 9s is absent because a diamond was led and the hand can follow.
        const char* moves;    // the cards tried
    };
    const Case cases[] = {
        // Trump hearts: the jack of diamonds ranks between the ace and the jack of hearts, so
        // the ace and the jack of hearts are one run only while the seat holds it too.
        {"left jack held between ace and jack", 2, "Ah Jd Jh 9c", "Qh", "", "Jh Jd 9c"},
        {"left jack held elsewhere", 2, "Ah Jh 9c", "Jd", "", "Jh Ah 9c"},
        {"king and ace with nothing between", 0, "Kd Ad 9s", "Qd 10s", "", "Ad 9s"},
        {"a card held elsewhere splits the run", 0, "Qd Ad 9s", "Kd 10s", "", "Ad Qd 9s"},
        {"a card on the table splits it too", 0, "Qd Ad 9s", "10s", "Kd", "Ad Qd"},
    };
    rules::DealSolver solver;
    for (const Case& c : cases) {
        solver.setHand({c.trump, 0, -1});
        const rules::TrumpOrder& order = solver.order();
        rules::PlayState s;
        s.hands[0] = order.ranksOf(setOf(c.mine));
        s.hands[1] = order.ranksOf(setOf(c.others));
        s.tricksLeft = 4;
        const CardSet table = order.ranksOf(setOf(c.onTable));
        if (table != 0) {
            // Seat 3 holds just the table card and leads it, which brings the turn to seat 0,
            // whose moves are asked for.
            s.leader = s.toPlay = 3;
            s.hands[3] = table;
            solver.play(s, rules::lowestRank(table));
        }
        std::array<int, 5> moves{};
        const int n = solver.distinctMoves(s, moves);
        CardSet tried = 0;
        for (int i = 0; i < n; ++i) {
            tried |= cardBit(order.valueOf(moves[static_cast<std::size_t>(i)]));
        }
        EXPECT_EQ(cardCount(tried), n) << c.what << ": a card tried twice";
        EXPECT_EQ(tried, setOf(c.moves)) << c.what;
    }
}

}  // namespace
