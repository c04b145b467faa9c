#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "card_names.h"
#include "rules/course.h"
#include "rules/shuffle.h"

namespace {

using rules::Course;
using rules::Phase;
using rules::Refusal;

// A deal written by seat, as the seats hold it: five cards each for seats 1..4, then the
// undealt pile and the turned card. The course deals card index k to the seat that k's place
// in the deal gives, so the values are laid out for the dealer.
struct Deal {
    std::array<const char*, 4> hands;  // "9c 10c Jc Qc Kc" for seats 1..4
    const char* pile;                  // three cards
    const char* turned;
};

std::vector<int> valuesOf(const std::string& words) {
    std::istringstream in(words);
    std::vector<int> values;
    for (std::string w; in >> w;) {
        values.push_back(valueOf(w));
    }
    return values;
}

std::array<int, 24> layOut(const Deal& d, int dealer) {
    std::array<int, 24> values{};
    const int turner = dealer % 4 + 1;
    for (int k = 0; k < 20; ++k) {
        const int seat = ((turner - 1 + (k % 4)) % 4) + 1;
        values[static_cast<std::size_t>(k)] =
            valuesOf(d.hands[static_cast<std::size_t>(seat - 1)])[static_cast<std::size_t>(k / 4)];
    }
    const std::vector<int> pile = valuesOf(d.pile);
    for (std::size_t k = 0; k < 3; ++k) {
        values[20 + k] = pile[k];
    }
    values[23] = valueOf(d.turned);
    return values;
}

// The deal the tests start from: seat 1 deals, seat 2 speaks first; the jack of clubs is turned.
Deal fixed() {
    return {{"Jh Jd Ah Kh 9c", "9s 10s Js Qs Ks", "As 9d 10d Qd Kd", "Ad 10c Qc Kc Ac"},
            "10h Qh 9h",
            "Jc"};
}

Course dealt(rules::Variant variant = {}) {
    Course c(variant);
    c.deal(layOut(fixed(), 1));
    return c;
}

// The card index that holds this card now.
int cardNamed(const Course& c, const std::string& name) {
    for (int i = 0; i < 24; ++i) {
        if (c.valueOf(i) == valueOf(name)) {
            return i;
        }
    }
    return -1;
}

Refusal refusal(const std::function<void()>& f) {
    try {
        f();
    } catch (const rules::Refused& r) {
        return r.why();
    }
    ADD_FAILURE() << "not refused";
    return Refusal::BadSetup;
}

// The course after seat 2 orders up, seat 1 (the dealer) gives up the 9c and says `alone`.
Course orderedUp(bool alone) {
    Course c = dealt();
    c.orderUp(2);
    c.giveUp(cardNamed(c, "9c"));
    c.takeUp();
    c.goAlone(2, alone);
    return c;
}

TEST(CourseDeal, GivesFiveCardsAroundFromTheSeatAfterTheDealer) {
    const Course c = dealt();
    EXPECT_EQ(c.phase(), Phase::Bidding);
    EXPECT_EQ(c.dealer(), 1);
    EXPECT_EQ(c.state().turn, 2);
    const rules::SeatView view = c.seatView(1);
    std::vector<int> hand(view.hand.values.begin(), view.hand.values.end());
    EXPECT_EQ(hand, valuesOf("Jh Jd Ah Kh 9c"));
    EXPECT_EQ(view.turnedCard, valueOf("Jc"));
    EXPECT_EQ(c.seat(1).cardsList.size(), 6u);  // five and a card of the undealt pile
    // Not a deck: refused, the course unchanged.
    Course fresh;
    std::array<int, 24> twice = layOut(fixed(), 1);
    twice[3] = twice[4];
    EXPECT_EQ(refusal([&] { fresh.deal(twice); }), Refusal::BadValue);
    EXPECT_EQ(fresh.phase(), Phase::Undealt);
    EXPECT_EQ(refusal([&] {
                  Course again = c;
                  again.deal(layOut(fixed(), 1));
              }),
              Refusal::NotNow);
}

TEST(CourseTransitions, RefuseWhatIsNotLegalNowAndChangeNothing) {
    struct Case {
        const char* what;
        std::function<Course()> before;
        std::function<void(Course&)> act;
        Refusal why;
    };
    const Case cases[] = {
        {"a seat out of turn orders up", [] { return dealt(); }, [](Course& c) { c.orderUp(3); },
         Refusal::NotYourTurn},
        {"no such seat", [] { return dealt(); }, [](Course& c) { c.pass(5); }, Refusal::BadValue},
        {"naming a suit in the first round", [] { return dealt(); },
         [](Course& c) { c.nameSuit(2, "h"); }, Refusal::NotNow},
        {"ordering up in the second round",
         [] {
             Course c = dealt();
             for (int seat : {2, 3, 4, 1}) {
                 c.pass(seat);
             }
             return c;
         },
         [](Course& c) { c.orderUp(2); }, Refusal::NotNow},
        {"the user names the turned-down suit",
         [] {
             Course c = dealt();
             for (int seat : {2, 3, 4, 1, 2, 3, 4}) {
                 c.pass(seat);
             }
             return c;
         },
         [](Course& c) { c.nameSuit(1, "c"); }, Refusal::TurnedDown},
        {"a suit that is none",
         [] {
             Course c = dealt();
             for (int seat : {2, 3, 4, 1}) {
                 c.pass(seat);
             }
             return c;
         },
         [](Course& c) { c.nameSuit(2, "x"); }, Refusal::BadValue},
        {"giving up a card not in the dealer's hand",
         [] {
             Course c = dealt();
             c.orderUp(2);
             return c;
         },
         [](Course& c) { c.giveUp(cardNamed(c, "9s")); }, Refusal::NotInHand},
        {"playing before the exchange",
         [] {
             Course c = dealt();
             c.orderUp(2);
             return c;
         },
         [](Course& c) { c.play(2, cardNamed(c, "9s")); }, Refusal::NotNow},
        {"going alone for another seat's trump",
         [] {
             Course c = dealt();
             c.orderUp(2);
             c.giveUp(cardNamed(c, "9c"));
             return c;
         },
         [](Course& c) { c.goAlone(1, true); }, Refusal::NotYourTurn},
        {"the dealer plays before the turned card arrives",
         [] {
             Course c = dealt();
             c.pass(2);
             c.pass(3);
             c.orderUp(4);
             c.giveUp(cardNamed(c, "9c"));
             c.goAlone(4, false);
             for (int seat : {2, 3, 4}) {
                 const rules::SeatView v = c.seatView(seat);
                 c.play(seat, v.hand.entries[static_cast<std::size_t>(v.legal[0])]);
             }
             return c;
         },
         [](Course& c) { c.play(1, cardNamed(c, "Jh")); }, Refusal::NotNow},
        {"not following the suit led",
         [] { return orderedUp(false); },  // seat 2 leads after seat 1 dealt
         [](Course& c) {
             c.play(2, cardNamed(c, "9s"));
             c.play(3, cardNamed(c, "9d"));  // holds the As
         },
         Refusal::MustFollow},
        {"collecting a trick under way", [] { return orderedUp(false); },
         [](Course& c) { c.collectTrick(); }, Refusal::NotNow},
        {"the next hand before this one is over", [] { return orderedUp(false); },
         [](Course& c) { c.nextHand(layOut(fixed(), 2)); }, Refusal::NotNow},
        {"dealing again though trump was made", [] { return orderedUp(false); },
         [](Course& c) { c.dealAgain(layOut(fixed(), 1)); }, Refusal::NotNow},
    };
    for (const Case& c : cases) {
        Course course = c.before();
        const Course before = course;
        Refusal why = Refusal::BadSetup;
        try {
            c.act(course);
            ADD_FAILURE() << c.what << ": not refused";
        } catch (const rules::Refused& r) {
            why = r.why();
        }
        EXPECT_EQ(why, c.why) << c.what;
        // A refused play leaves the course as the last legal step left it.
        if (std::string(c.what) != "not following the suit led") {
            EXPECT_EQ(course.state(), before.state()) << c.what;
        }
    }
}

TEST(CourseTrumpMaking, OrderingUpRanksTheCardsAndTheDealerTakesTheTurnedCard) {
    Course c = dealt();
    c.pass(2);
    c.orderUp(3);
    EXPECT_EQ(c.phase(), Phase::Exchange);
    EXPECT_TRUE(c.state().swapOn);  // seat 1 deals and gives up a card
    EXPECT_EQ(c.state().trump, "c");
    EXPECT_EQ(c.state().maker, 3);
    // Clubs: the jack of clubs 16, the jack of spades 15; the undealt cards keep 0.
    EXPECT_EQ(c.state().franks[static_cast<std::size_t>(rules::kTurnedCard)], 16);
    EXPECT_EQ(c.state().franks[static_cast<std::size_t>(cardNamed(c, "Js"))], 15);
    EXPECT_EQ(c.state().franks[static_cast<std::size_t>(cardNamed(c, "Qh"))], 0);
    const int nine = cardNamed(c, "9c");
    c.giveUp(nine);
    // On its way: the slot still holds the card given up until the turned card arrives.
    EXPECT_EQ(c.seat(1).cardsList.at(4), nine);
    EXPECT_EQ(c.phase(), Phase::Alone);
    c.takeUp();
    EXPECT_EQ(c.seat(1).cardsList.at(4), rules::kTurnedCard);
    EXPECT_EQ(c.seatView(1).discard, valueOf("9c"));
    EXPECT_EQ(c.seatView(2).discard, 0);  // only the dealer knows it
    c.goAlone(3, false);
    EXPECT_EQ(c.phase(), Phase::Playing);
    EXPECT_EQ(c.state().turn, 2);
}

TEST(CourseTrumpMaking, EightPassesDealAgainAndTheSecondRoundTurnsTheCardDown) {
    Course c = dealt();
    for (int seat : {2, 3, 4, 1}) {
        c.pass(seat);
    }
    EXPECT_FALSE(c.state().faceupRound);
    EXPECT_TRUE(c.seatView(2).turnedDown);
    for (int seat : {2, 3, 4, 1}) {
        c.pass(seat);
    }
    EXPECT_EQ(c.phase(), Phase::NoTrump);
    c.dealAgain(layOut(fixed(), 1));
    EXPECT_EQ(c.phase(), Phase::Bidding);
    EXPECT_EQ(c.dealer(), 1);  // the same seat deals again
    EXPECT_EQ(c.state().passCtr, 0);
    EXPECT_EQ(c.state().maker, 0);
}

TEST(CourseVariant, ChangesOnlyWhatItNames) {
    // The dealer must name: its pass, the eighth, is refused.
    Course c = dealt({.allPass = rules::Variant::AllPass::DealerNames});
    for (int seat : {2, 3, 4, 1, 2, 3, 4}) {
        c.pass(seat);
    }
    EXPECT_FALSE(c.mayPass(1));
    EXPECT_EQ(refusal([&] { c.pass(1); }), Refusal::DealerMustName);
    c.nameSuit(1, "h");
    EXPECT_EQ(c.phase(), Phase::Alone);
    // Without going alone, play begins once trump is made.
    Course together = dealt({.aloneAllowed = false});
    together.orderUp(2);
    together.giveUp(cardNamed(together, "9c"));
    EXPECT_EQ(together.phase(), Phase::Playing);
    EXPECT_EQ(refusal([&] { together.goAlone(2, true); }), Refusal::NotNow);
}

// Plays the hand to its end, each seat leading or following with its first legal card.
void playOut(Course& c) {
    while (c.phase() == Phase::Playing || c.phase() == Phase::TrickDone) {
        if (c.phase() == Phase::TrickDone) {
            c.collectTrick();
            continue;
        }
        const int seat = c.state().turn;
        if (c.state().takeUpSlot >= 0 && seat == c.dealer()) {
            c.takeUp();
        }
        const rules::SeatView v = c.seatView(seat);
        c.play(seat, v.hand.entries[static_cast<std::size_t>(v.legal[0])]);
    }
}

TEST(CourseHand, AWholeHandIsPlayedScoredAndTheDealPassesOn) {
    Course c = orderedUp(false);
    const Course start = c;
    playOut(c);
    EXPECT_EQ(c.phase(), Phase::HandOver);
    EXPECT_TRUE(c.state().LevelOver);
    const rules::HandResult& r = c.handResult();
    EXPECT_EQ(r.tricks[0] + r.tricks[1], 5);
    EXPECT_EQ(r.maker, 2);
    EXPECT_EQ(c.state().tot1 + c.state().tot2, r.points[0] + r.points[1]);
    // Every trick was seen as it was played: four cards, each by its seat.
    const rules::SeatView seen = c.seatView(3);
    EXPECT_EQ(seen.tricksPlayed, 5);
    for (const rules::SeenTrick& t : seen.tricks) {
        EXPECT_NE(t.winner, 0);
        for (int v : t.values) {
            EXPECT_NE(v, 0);
        }
    }
    // The copy taken before the hand is as it was: a course is a value.
    EXPECT_EQ(start.phase(), Phase::Playing);
    EXPECT_EQ(start.state().tricksPlayed, 0);
    c.nextHand(layOut(fixed(), 2));
    EXPECT_EQ(c.dealer(), 2);
    EXPECT_EQ(c.state().turn, 3);
    EXPECT_EQ(c.state().round, 1);
}

TEST(CourseHand, AloneThePartnerSitsOutAndTricksHaveThreeCards) {
    Course c = orderedUp(true);
    EXPECT_EQ(c.aloneSeat(), 2);
    EXPECT_TRUE(c.sitsOut(4));
    EXPECT_EQ(c.seat(4).cardCtr, 0);
    playOut(c);
    for (const rules::TrickRecord& t : c.state().tricks) {
        EXPECT_EQ(t.cards[3], rules::kNoCard);
    }
    EXPECT_TRUE(c.handResult().alone);
    EXPECT_EQ(c.handResult().tricks[0] + c.handResult().tricks[1], 5);
}

// Plays a whole game in which every first bidder orders up and every dealer gives up its first
// card; returns the hands it took.
int playGame(Course& c) {
    std::uint32_t seed = 12345;
    auto draw = [&seed](int n) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n));
    };
    c.deal(rules::shuffledDeck(draw));
    int hands = 0;
    while (c.phase() != Phase::GameOver) {
        c.orderUp(c.state().turn);
        c.giveUp(c.seatView(c.dealer()).hand.entries[0]);
        c.goAlone(c.state().maker, false);
        playOut(c);
        ++hands;
        if (c.phase() == Phase::HandOver) {
            c.nextHand(rules::shuffledDeck(draw));
        }
    }
    return hands;
}

TEST(CourseGame, EndsAtThePointsThatWin) {
    Course ten;
    Course five({.pointsToWin = 5});
    const int tenHands = playGame(ten);
    const int fiveHands = playGame(five);
    // The same deals: the shorter game ends first, at five points.
    EXPECT_LT(fiveHands, tenHands);
    EXPECT_TRUE(five.state().tot1 >= 5 || five.state().tot2 >= 5);
    EXPECT_TRUE(ten.state().tot1 >= 10 || ten.state().tot2 >= 10 || tenHands == 15);
    const auto& s = five.state();
    EXPECT_EQ(five.gameResult(), s.tot1 > s.tot2 ? "win" : "loss");
    EXPECT_EQ(refusal([&] { Course({.handCap = 16}); }), Refusal::BadSetup);
}

TEST(CourseSetup, RefusesAStateWhosePartsDoNotFit) {
    const rules::CourseState good = dealt().state();
    struct Case {
        const char* what;
        std::function<void(rules::CourseState&)> spoil;
    };
    const Case cases[] = {
        {"a card in two hands",
         [](rules::CourseState& s) { s.seats[1].cardsList.at(0) = s.seats[0].cardsList.at(0); }},
        {"a value twice", [](rules::CourseState& s) { s.values[0] = s.values[1]; }},
        {"a seat that is none", [](rules::CourseState& s) { s.turn = 7; }},
        {"two dealers",
         [](rules::CourseState& s) { s.seats[1].dealing = s.seats[2].dealing = true; }},
        {"a hand past the last", [](rules::CourseState& s) { s.round = 15; }},
    };
    EXPECT_NO_THROW(Course({}, good));
    for (const Case& c : cases) {
        rules::CourseState s = good;
        c.spoil(s);
        EXPECT_EQ(refusal([&] { Course({}, s); }), Refusal::BadSetup) << c.what;
    }
}

}  // namespace
