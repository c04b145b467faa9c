#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include "rules/card_value.h"
#include "rules/course.h"
#include "rules/strong_seat.h"
#include "seat_view_fixture.h"

namespace {

std::string cardIn(const rules::SeatView& view, int slot) {
    if (slot < 0 || slot >= 5 || !view.hand.occupied(slot)) {
        return "no card";
    }
    return rules::cardName(view.hand.values[static_cast<std::size_t>(slot)]);
}

std::set<std::string> namesOf(const std::string& words) {
    std::istringstream in(words);
    std::set<std::string> names;
    for (std::string name; in >> name;) {
        names.insert(name);
    }
    return names;
}

struct PlayCase {
    const char* what;
    ViewWords view;
    const char* expected;  // the card to play, or any of these
};

TEST(StrongSeat, MakesTheSureChoicesOfCardPlay) {
    const PlayCase cases[] = {
        // Seat 4 plays last, the opponents winning: the queen takes it and the ace stays.
        {"last to play: the lowest card that takes the trick",
         {.seat = 4,
          .dealer = 4,
          .hand = "Qs As 9d 10c Qc",
          .trump = "h",
          .maker = 2,
          .tricks = {{1, "9s 10s Js --"}}},
         "Qs"},
        {"last to play, void: the lowest trump that takes it",
         {.seat = 4,
          .dealer = 4,
          .hand = "9h Ah 10c Qc Kd",
          .trump = "h",
          .maker = 4,
          .tricks = {{1, "As 9s Ks --"}}},
         "9h"},
        // Seat 2, the partner, holds the trick with the ace; seat 4 plays last.
        {"the partner's trick is sure: no trump on it",
         {.seat = 4,
          .dealer = 4,
          .hand = "9h Kh 9c Qc Kd",
          .trump = "h",
          .maker = 2,
          .tricks = {{1, "9s As 10s --"}}},
         "9c Qc Kd"},
        // The partner led the jack of trump; the other red jack follows diamonds, not hearts,
        // so seat 4 may keep it.
        {"the partner's top trump is sure: the other jack stays",
         {.seat = 4,
          .dealer = 1,
          .hand = "Jd 9c Qc Kd As",
          .trump = "h",
          .maker = 2,
          .tricks = {{2, "-- Jh 9h --"}}},
         "9c Qc Kd As"},
        // Every trump left is seat 1's: the jack of trump leads.
        {"holding every trump left: the top trump leads",
         {.seat = 1,
          .dealer = 1,
          .hand = "Jh Ah 9s -- --",
          .turned = "Ac",
          .trump = "h",
          .maker = 1,
          .turnedDown = true,
          .passes = 7,
          .tricks = {{2, "Jd Kh 9h Qh"}, {1, "10h 9c Kc 9d"}}},
         "Jh"},
        // The jack of trump gives the makers their third trick, and the defenders have one:
        // one point to the makers whatever seat 4 keeps. Every other club is gone, so only the
        // king may still take the last trick, should seat 3 lead a diamond.
        {"the points settled: the card that may still take a trick stays",
         {.seat = 4,
          .dealer = 4,
          .hand = "Ac Kd -- -- --",
          .turned = "Qs",
          .trump = "h",
          .maker = 1,
          .turnedDown = true,
          .passes = 4,
          .tricks =
              {{1, "Ah 9h 10h Kh"}, {1, "Qh Jd 9c 10c"}, {2, "Ad Jc Kc Qc"}, {3, "-- -- Jh --"}}},
         "Ac"},
    };
    rules::StrongSeat strong;
    for (const PlayCase& c : cases) {
        const rules::SeatView view = viewOf(c.view);
        const int slot = strong.plays(view);
        const std::set<std::string> allowed = namesOf(c.expected);
        EXPECT_TRUE(allowed.count(cardIn(view, slot)) == 1)
            << c.what << ": played " << cardIn(view, slot) << ", expected " << c.expected;
    }
}

TEST(StrongSeat, MakesTheSureChoicesOfTrumpMaking) {
    rules::StrongSeat strong;
    // Seat 2 speaks first and leads first: five top trumps cannot lose a trick.
    const ViewWords unbeatable{.seat = 2, .dealer = 1, .hand = "Jh Jd Ah Kh Qh", .turned = "9h"};
    EXPECT_TRUE(strong.ordersUp(viewOf(unbeatable))) << "a hand that cannot lose";
    ViewWords made = unbeatable;
    made.trump = "h";
    made.maker = 2;
    EXPECT_TRUE(strong.goesAlone(viewOf(made))) << "a hand that cannot lose goes alone";
    made.variant.aloneAllowed = false;
    EXPECT_FALSE(strong.goesAlone(viewOf(made))) << "unless the table's rules forbid it";

    // The dealer takes up the jack of trump and gives up its one plain card.
    const ViewWords dealer{
        .seat = 1, .dealer = 1, .hand = "Jd Ah 9c Kh Qh", .turned = "Jh", .passes = 3};
    EXPECT_TRUE(strong.ordersUp(viewOf(dealer))) << "the dealer's five top trumps";
    ViewWords exchange = dealer;
    exchange.trump = "h";
    exchange.maker = 1;
    EXPECT_EQ(cardIn(viewOf(exchange), strong.givesUp(viewOf(exchange))), "9c");

    const ViewWords nothing{.seat = 2, .dealer = 1, .hand = "9c 10c 9s 10s Qd", .turned = "Jh"};
    EXPECT_FALSE(strong.ordersUp(viewOf(nothing))) << "no trump of either red suit";
    ViewWords secondRound = nothing;
    secondRound.turnedDown = true;
    secondRound.passes = 4;
    secondRound.turned = "Jh";
    secondRound.hand = "9c 10d 9s Kh Qd";
    EXPECT_EQ(strong.namesSuit(viewOf(secondRound)), "") << "no suit worth naming";
}

TEST(StrongSeat, TheDealerLastNamesASuitWhenTheRulesSaySoAndNeverTheTurnedDownOne) {
    rules::StrongSeat strong;
    ViewWords last{.seat = 1,
                   .dealer = 1,
                   .hand = "9c 10d 9s Kh Qd",
                   .turned = "Jd",
                   .turnedDown = true,
                   .passes = 7};
    last.variant.allPass = rules::Variant::AllPass::DealerNames;
    const std::string named = strong.namesSuit(viewOf(last));
    EXPECT_FALSE(named.empty());
    EXPECT_NE(named, "d");
}

TEST(StrongSeat, TheSamePositionGetsTheSameDecision) {
    // An opening lead with five different cards: the closest call there is.
    const rules::SeatView view = viewOf({.seat = 2,
                                         .dealer = 1,
                                         .hand = "Ad Kc 10h Qs Jc",
                                         .turned = "9h",
                                         .trump = "h",
                                         .maker = 3});
    rules::StrongSeat first;
    rules::StrongSeat second;
    const int slot = first.plays(view);
    // Another decision in between leaves its traces in the search table.
    first.plays(viewOf({.seat = 4,
                        .dealer = 4,
                        .hand = "Qs As 9d 10c Qc",
                        .trump = "h",
                        .maker = 2,
                        .tricks = {{1, "9s 10s Js --"}}}));
    EXPECT_EQ(first.plays(view), slot);
    EXPECT_EQ(second.plays(view), slot);
}

TEST(StrongSeat, AViewThatContradictsItselfStillGetsALegalCard) {
    // Five cards in hand after three tricks, and a give-up besides: too few cards are left
    // unseen for the other seats' hands, and no deal of them is searched.
    const rules::SeatView view = viewOf(
        {.seat = 1,
         .dealer = 1,
         .hand = "9h Ah 10c Kd Ks",
         .turned = "Js",
         .trump = "h",
         .maker = 2,
         .turnedDown = true,
         .passes = 4,
         .discard = "Qc",
         .tricks = {
             {2, "Ac 9c Jc Kc"}, {1, "9s As 10s Qs"}, {2, "9d Ad 10d Qd"}, {2, "-- Qh Kh 10h"}}});
    rules::StrongSeat strong;
    const int slot = strong.plays(view);
    EXPECT_NE(std::find(view.legal.begin(), view.legal.end(), slot), view.legal.end());
}

// Plays `games` whole games on the course with `seats` deciding at every seat, dealt from
// `random`; ends at the first answer the course refuses. Returns the hands a seat went alone.
int playWholeGames(rules::SeatDecisions& seats, const rules::Variant& variant, int games,
                   std::mt19937& random) {
    int aloneHands = 0;
    for (int game = 0; game < games; ++game) {
        rules::Course c(variant);
        auto deal = [&] {
            std::array<int, 24> values{};
            std::iota(values.begin(), values.end(), 1);
            std::shuffle(values.begin(), values.end(), random);
            return values;
        };
        c.deal(deal());
        while (c.phase() != rules::Phase::GameOver) {
            const rules::CourseState& s = c.state();
            switch (c.phase()) {
                case rules::Phase::Bidding: {
                    const rules::SeatView view = c.seatView(s.turn);
                    if (s.faceupRound) {
                        seats.ordersUp(view) ? c.orderUp(s.turn) : c.pass(s.turn);
                    } else if (const std::string suit = seats.namesSuit(view); suit.empty()) {
                        c.pass(s.turn);
                    } else {
                        EXPECT_NE(rules::Suit(suit), view.turnedSuit);
                        c.nameSuit(s.turn, suit);
                    }
                    break;
                }
                case rules::Phase::Exchange: {
                    const int dealer = c.dealer();
                    const int slot = seats.givesUp(c.seatView(dealer));
                    c.giveUp(c.seat(dealer).cardsList.at(static_cast<std::size_t>(slot)));
                    c.takeUp();
                    break;
                }
                case rules::Phase::Alone: {
                    const bool alone = seats.goesAlone(c.seatView(s.maker));
                    aloneHands += alone ? 1 : 0;
                    c.goAlone(s.maker, alone);
                    break;
                }
                case rules::Phase::Playing: {
                    const int slot = seats.plays(c.seatView(s.turn));
                    const int card = c.seat(s.turn).cardsList.at(static_cast<std::size_t>(slot));
                    if (!c.mayPlay(s.turn, card)) {
                        ADD_FAILURE() << "seat " << s.turn << " slot " << slot;
                        return aloneHands;
                    }
                    c.play(s.turn, card);
                    break;
                }
                case rules::Phase::TrickDone:
                    c.collectTrick();
                    break;
                case rules::Phase::NoTrump:
                    c.dealAgain(deal());
                    break;
                case rules::Phase::HandOver:
                    c.nextHand(deal());
                    break;
                default:
                    ADD_FAILURE() << "unexpected phase";
                    return aloneHands;
            }
        }
    }
    return aloneHands;
}

// Whole games on the course with four Strong seats: every answer is one the course accepts,
// whoever deals, makes trump or plays alone, under each of the table's rules.
TEST(StrongSeat, PlaysWholeGamesThatTheCourseAccepts) {
    rules::Variant dealerNames;
    dealerNames.allPass = rules::Variant::AllPass::DealerNames;
    rules::Variant noAlone;
    noAlone.aloneAllowed = false;
    noAlone.pointsToWin = 5;
    std::mt19937 random(18);
    rules::StrongSeat strong({.play = 6, .bid = 4});
    int aloneHands = 0;
    for (const rules::Variant& variant : {rules::Variant{}, dealerNames, noAlone}) {
        aloneHands += playWholeGames(strong, variant, 4, random);
    }
    EXPECT_GT(aloneHands, 0) << "the games should have tried a seat alone";
}

// Asks every question twice: of one Strong player in one go, and of another a few deals at a
// time (one, two, then three a step, over and over); the answers must be the same. Plays the
// one-shot answer on.
class SteppedAgainstOneShot : public rules::SeatDecisions {
  public:
    explicit SteppedAgainstOneShot(rules::StrongSamples samples)
        : oneShot_(samples), stepped_(samples) {}

    bool ordersUp(const rules::SeatView& view) override {
        return same(oneShot_.ordersUp(view), stepped(view, rules::Question::OrderUp).yes, view);
    }
    std::string namesSuit(const rules::SeatView& view) override {
        return same(oneShot_.namesSuit(view), stepped(view, rules::Question::NameSuit).suit, view);
    }
    int givesUp(const rules::SeatView& view) override {
        return same(oneShot_.givesUp(view), stepped(view, rules::Question::GiveUp).slot, view);
    }
    bool goesAlone(const rules::SeatView& view) override {
        return same(oneShot_.goesAlone(view), stepped(view, rules::Question::GoAlone).yes, view);
    }
    int plays(const rules::SeatView& view) override {
        return same(oneShot_.plays(view), stepped(view, rules::Question::Play).slot, view);
    }

    int decisions = 0;
    int splitDecisions = 0;  // those that took more than one step

  private:
    const rules::StrongAnswer& stepped(const rules::SeatView& view, rules::Question question) {
        stepped_.begin(view, question);
        int steps = 0;
        while (!stepped_.step(steps % 3 + 1)) {
            ++steps;
            EXPECT_FALSE(stepped_.done());
        }
        EXPECT_TRUE(stepped_.done());
        ++decisions;
        splitDecisions += steps > 0 ? 1 : 0;
        return stepped_.answer();
    }
    template <class Answer>
    Answer same(const Answer& oneShot, const Answer& stepped, const rules::SeatView& view) {
        EXPECT_EQ(stepped, oneShot) << "seat " << view.seat << ", " << view.tricksPlayed
                                    << " tricks played, " << view.passes << " passes";
        return oneShot;
    }

    rules::StrongSeat oneShot_;
    rules::StrongSeat stepped_;
};

TEST(StrongSeat, ADecisionTakenAFewDealsAtATimeIsTheOneShotDecision) {
    rules::Variant dealerNames;
    dealerNames.allPass = rules::Variant::AllPass::DealerNames;
    std::mt19937 random(7);
    // Few deals a decision, so that whole games stay quick; the early stop of the card play's
    // race and the forced answers come up as often as with many.
    SteppedAgainstOneShot seats({.play = 12, .bid = 6});
    for (const rules::Variant& variant : {rules::Variant{}, dealerNames}) {
        playWholeGames(seats, variant, 2, random);
    }
    EXPECT_GT(seats.splitDecisions, seats.decisions / 4) << "few decisions were split";

    // With the real counts: the closest opening lead, and a dealer's order-up with its give-up.
    SteppedAgainstOneShot full({});
    full.plays(viewOf({.seat = 2,
                       .dealer = 1,
                       .hand = "Ad Kc 10h Qs Jc",
                       .turned = "9h",
                       .trump = "h",
                       .maker = 3}));
    full.ordersUp(
        viewOf({.seat = 1, .dealer = 1, .hand = "Jd Ah 9c Kh Qh", .turned = "10h", .passes = 3}));
    EXPECT_EQ(full.splitDecisions, 2);
}

// A question begun drops the one under way, which a one-shot decision also does: nothing of
// it is left to mix into the next.
TEST(StrongSeat, AQuestionBegunDropsTheOneUnderWay) {
    const rules::SeatView lead = viewOf({.seat = 2,
                                         .dealer = 1,
                                         .hand = "Ad Kc 10h Qs Jc",
                                         .turned = "9h",
                                         .trump = "h",
                                         .maker = 3});
    const rules::SeatView last = viewOf({.seat = 4,
                                         .dealer = 4,
                                         .hand = "Qs As 9d 10c Qc",
                                         .trump = "h",
                                         .maker = 2,
                                         .tricks = {{1, "9s 10s Js --"}}});
    rules::StrongSeat reference;
    const int leadSlot = reference.plays(lead);
    rules::StrongSeat strong;
    strong.begin(lead, rules::Question::Play);
    ASSERT_FALSE(strong.step(3));
    EXPECT_EQ(cardIn(last, strong.plays(last)), "Qs");
    EXPECT_TRUE(strong.done());
    strong.begin(lead, rules::Question::Play);
    ASSERT_FALSE(strong.step(2));
    strong.begin(last, rules::Question::Play);
    while (!strong.step(1)) {
    }
    EXPECT_EQ(cardIn(last, strong.answer().slot), "Qs");
    strong.begin(lead, rules::Question::Play);
    while (!strong.step(5)) {
    }
    EXPECT_EQ(strong.answer().slot, leadSlot);
}

}  // namespace
