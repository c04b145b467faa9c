#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "rules/card_value.h"
#include "stage/parking.h"
#include "table/seats.h"
#include "table/suits.h"
#include "table_fixture.h"

namespace {

// The turned-up card is the ace of hearts in both decks. Values: clubs 1 (ace), 2 (nine) ...
// 6 (king); diamonds 7..12; hearts 13..18; spades 19..24.
//
// Seat 2 holds the nine and ten of hearts, so it orders up whenever it is asked first round.
const StackedDeck kSeatTwoOrdersUp = {
    {{{2, 8, 20, 3, 9}, {14, 15, 4, 5, 21}, {16, 6, 10, 11, 22}, {17, 12, 1, 7, 19}}},
    {18, 23, 24},
    13};
// No computer seat holds two hearts: the first round passes round. In the second round seat 2
// names clubs, seats 3 and 4 diamonds.
const StackedDeck kNobodyOrdersUp = {
    {{{15, 2, 8, 20, 3}, {14, 4, 5, 21, 10}, {16, 6, 11, 22, 9}, {17, 12, 1, 7, 19}}},
    {18, 23, 24},
    13};

class TrumpFlowTest : public TableTest {
  protected:
    // Runs the bidding until trump is made, passing for the user whenever asked.
    void userPassesUntilTrump() {
        for (int i = 0; i < 20 * 60 && table().trump.empty(); ++i) {
            if (shown("msgPanel")) {
                tap("orderPassBtn");
            } else if (shown("trumpPanel")) {
                tap("namePassBtn");
            } else {
                frames(1);
            }
        }
        ASSERT_FALSE(table().trump.empty());
    }
    // Runs until the user is asked in the first round.
    void untilUserAsked(const char* panel = "msgPanel") {
        for (int i = 0; i < 10 * 60 && !shown(panel); ++i) {
            frames(1);
        }
        ASSERT_TRUE(shown(panel)) << panel;
    }
    std::vector<int> hand(int seat) {
        const rules::HandList& list = table().seatState(seat).cardsList;
        return {list.begin(), list.begin() + 5};
    }
    bool holds(int seat, int card) {
        const auto h = hand(seat);
        return std::find(h.begin(), h.end(), card) != h.end();
    }
    stage::Vec2 pile() { return table().card(22).object().position(); }
    // The user, in turn in the bidding, makes `letter` trump: orders up the turned card's suit
    // in the first round, names any other in the second.
    void userMakes(const char* letter) {
        const bool turned = table().card(rules::kTurnedCard).suit() == letter;
        arrange([turned](rules::CourseState& s) {
            s.faceupRound = turned;
            s.passCtr = turned ? 3 : 4;
            s.turn = 1;
        });
        table().setTrump(turned ? TrumpCall::OrderUp : suitFacts(letter)->call);
        ASSERT_EQ(table().trump, letter);
        ASSERT_EQ(table().maker, 1);
    }
};

TEST_F(TrumpFlowTest, AComputerOrdersUpAndTheDealerTakesUpTheCard) {
    struct Case {
        int dealer;
        int firstLead;
    };
    for (const Case c : {Case{1, 2}, Case{2, 3}, Case{3, 4}, Case{4, 1}}) {
        SCOPED_TRACE(::testing::Message() << "dealer " << c.dealer);
        dealStacked(c.dealer, kSeatTwoOrdersUp);
        userPassesUntilTrump();
        GameManager& t = table();
        EXPECT_EQ(t.trump, "h");
        EXPECT_EQ(t.maker, 2);
        EXPECT_TRUE(t.m2->active && t.d1->active);
        EXPECT_FALSE(t.m1->active || t.d2->active);
        EXPECT_EQ(at("heart"), t.trumpPos);
        EXPECT_EQ(played(stage::SoundId::openSnd), 1);

        if (c.dealer == 1) {
            // The user gives up a card: taps elsewhere leave the exchange pending.
            EXPECT_TRUE(t.swapOn);
            EXPECT_TRUE(shown("swapCardMsg"));
            tapCard(t.ai1CardsList[0]);
            tapCard(20);
            EXPECT_TRUE(t.swapOn);
            seconds(2);
            EXPECT_FALSE(t.dealDone);
            const int givenUp = t.myCardsList[1];
            // The give-up always asks twice: the first tap only raises the card.
            tapCard(givenUp);
            EXPECT_TRUE(t.swapOn);
            tapCard(givenUp);
            EXPECT_FALSE(t.swapOn);
            EXPECT_EQ(at("swapCardMsg"), kParked);
            EXPECT_EQ(t.myThrow, givenUp);
            seconds(0.6);
            EXPECT_TRUE(holds(1, 23));
            EXPECT_FALSE(holds(1, givenUp));
            EXPECT_EQ(t.card(givenUp).object().position(), pile());
            EXPECT_EQ(t.card(givenUp).state, Card::kFaceUp);
        } else {
            // A computer dealer gives up a card at once and the turned card glides in.
            const std::vector<int> before = hand(c.dealer);
            const std::vector<std::string> calls = popups();
            EXPECT_NE(std::find(calls.begin(), calls.end(), "Taking it up"), calls.end());
            seconds(1);
            EXPECT_TRUE(holds(c.dealer, 23));
            EXPECT_EQ(t.card(23).state, Card::kFaceDown);
            for (int index : before) {
                if (!holds(c.dealer, index)) {
                    EXPECT_EQ(t.card(index).object().position(), pile());
                    EXPECT_EQ(t.card(index).state, Card::kFaceDown);
                }
            }
        }
        EXPECT_TRUE(t.dealDone);
        EXPECT_TRUE(t.faceupSwapped);
        EXPECT_EQ(t.turner, c.firstLead);
        // The turned card carries its trump rank into the dealer's hand.
        EXPECT_EQ(t.card(23).frank, 14);
    }
}

TEST_F(TrumpFlowTest, TheComputerDealerGivesUpItsLowestPlainCardToThePile) {
    // Seat 2 deals and orders up itself: its lowest card is the nine of hearts in slot 0, below
    // every plain card, so it goes though it is trump.
    dealStacked(2, kSeatTwoOrdersUp);
    userPassesUntilTrump();
    const int nine = table().ai1CardsList[0];
    EXPECT_EQ(table().card(nine).cardValue(), 14);
    seconds(1);
    EXPECT_EQ(table().ai1CardsList[0], 23);
    EXPECT_EQ(table().card(nine).object().position(), pile());
    EXPECT_EQ(table().card(nine).state, Card::kFaceDown);
}

TEST_F(TrumpFlowTest, TheUserIsAskedAtTheEndOfTheDealWhenSeatFourDeals) {
    dealStacked(4, kNobodyOrdersUp);
    EXPECT_TRUE(shown("msgPanel"));
    // The question stands above the hand, which it leaves in plain view, undimmed.
    EXPECT_FALSE(shown("darkPanel"));
    EXPECT_TRUE(shown("heart"));  // the turned card's suit, at the centre of the offer
    EXPECT_EQ(played(stage::SoundId::turnSnd), 0);
    // A card tapped while the question is open plays nothing and leaves it open.
    tapCard(table().myCardsList[0]);
    EXPECT_TRUE(shown("msgPanel"));
    tap("orderPassBtn");
    EXPECT_EQ(table().passCtr, 1);
    EXPECT_EQ(table().turn, 2);
    for (const char* tag : {"msgPanel", "heart", "spade", "diamond", "club"}) {
        EXPECT_EQ(at(tag), kParked) << tag;
    }
    const auto calls = popups();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Pass"), calls.end());
}

TEST_F(TrumpFlowTest, InTheSecondRoundTheUserCannotNameTheTurnedDownSuit) {
    dealStacked(4, kNobodyOrdersUp);
    tap("orderPassBtn");
    untilUserAsked("trumpPanel");
    GameManager& t = table();
    EXPECT_EQ(t.passCtr, 4);
    EXPECT_FALSE(t.faceupRound);
    EXPECT_EQ(t.card(23).state, Card::kFaceDown);
    EXPECT_EQ(played(stage::SoundId::turnSnd), 1);  // from seat 4 to the user
    EXPECT_FALSE(object("hBtn").interactable);
    EXPECT_TRUE(object("dBtn").interactable && object("sBtn").interactable &&
                object("cBtn").interactable);

    tap("hBtn");
    EXPECT_TRUE(shown("trumpPanel"));
    EXPECT_EQ(t.trump, "");

    tap("cBtn");
    EXPECT_EQ(t.trump, "c");
    EXPECT_EQ(t.maker, 1);
    EXPECT_EQ(at("trumpPanel"), kParked);
    EXPECT_EQ(at("club"), t.trumpPos);
    EXPECT_TRUE(t.m1->active && t.d2->active);
    // Play waits for the answer about going alone: nobody plays while the question is open.
    EXPECT_TRUE(shown("alonePanel"));
    EXPECT_FALSE(t.dealDone);
    seconds(3);
    EXPECT_FALSE(logged("seat 2 is to play"));
    tap("withPartnerBtn");
    EXPECT_FALSE(t.meAlone);
    EXPECT_TRUE(t.dealDone);
    EXPECT_EQ(t.turn, 1);  // seat 4 dealt: the user leads
    EXPECT_EQ(at("alonePanel"), kParked);
    EXPECT_EQ(at("darkPanel"), kDarkParked);
}

TEST_F(TrumpFlowTest, AComputerOpeningTheSecondRoundNamesItsFirstPair) {
    dealStacked(1, kNobodyOrdersUp);
    untilUserAsked();
    EXPECT_EQ(played(stage::SoundId::turnSnd), 1);  // seat 4 passed to the user
    EXPECT_EQ(table().passCtr, 3);
    tap("orderPassBtn");
    // The card is down before seat 2 decides, and seat 2 decides for the second round.
    EXPECT_EQ(table().card(23).state, Card::kFaceDown);
    EXPECT_FALSE(table().faceupRound);
    seconds(1);
    EXPECT_EQ(table().trump, "c");
    EXPECT_EQ(table().maker, 2);
    EXPECT_TRUE(table().dealDone);
    EXPECT_EQ(table().turn, 2);
    const auto calls = popups();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "I Set Club"), calls.end());
    // Seat 2 leads a second later.
    const std::vector<int> before = hand(2);
    seconds(1);
    EXPECT_NE(before, hand(2));
    EXPECT_EQ(table().turn, 3);
}

TEST_F(TrumpFlowTest, EightPassesOfferARedealWithTheSameDealer) {
    dealStacked(3, kNobodyOrdersUp);
    quiet();
    GameManager& t = table();
    // Everyone has passed twice.
    arrange([](rules::CourseState& s) {
        s.passCtr = 8;
        s.faceupRound = false;
        s.phase = rules::Phase::NoTrump;
    });
    const std::size_t pending = stage().scheduler().running();
    t.whoNext();
    EXPECT_TRUE(shown("darkPanel"));
    EXPECT_TRUE(shown("noTrumpPanel"));
    EXPECT_EQ(t.turn, 1);
    EXPECT_EQ(stage().scheduler().running(), pending);

    tap("dealAgainBtn");
    EXPECT_EQ(at("noTrumpPanel"), kParked);
    EXPECT_EQ(at("darkPanel"), kDarkParked);
    EXPECT_TRUE(t.ai2Dealing);
    EXPECT_EQ(t.turn, 4);
    EXPECT_EQ(t.turner, 4);
    EXPECT_EQ(t.passCtr, 0);
    EXPECT_TRUE(t.faceupRound);
    EXPECT_EQ(t.maker, 0);
    deal();
    for (int seat = 1; seat <= 4; ++seat) {
        EXPECT_EQ(t.seatState(seat).cardsList.size(), 6u);
    }
    EXPECT_EQ(t.ai2CardsList[5], 23);
}

TEST_F(TrumpFlowTest, WithSevenPassesTheSecondRoundGoesOn) {
    // Seat 2 deals: the user's pass in the second round is the seventh, and seat 2, the
    // dealer, is the last to speak.
    dealStacked(2, kNobodyOrdersUp);
    quiet();
    GameManager& t = table();
    arrange([](rules::CourseState& s) {
        s.passCtr = 6;
        s.faceupRound = false;
        s.turn = 1;
    });
    t.setTrump(TrumpCall::Pass);
    EXPECT_EQ(t.passCtr, 7);
    EXPECT_EQ(t.turn, 2);
    EXPECT_EQ(at("noTrumpPanel"), kParked);
    seconds(1);
    EXPECT_EQ(t.trump, "c");
    EXPECT_EQ(t.maker, 2);
}

TEST_F(TrumpFlowTest, TheComputerDecidesOneSecondAfterItsTurnComes) {
    startStacked(1, kSeatTwoOrdersUp);
    GameManager& t = table();
    while (t.s < 24) {
        frames(1);
    }
    frames(59);
    EXPECT_EQ(t.trump, "");
    frames(1);
    EXPECT_EQ(t.trump, "h");
}

TEST_F(TrumpFlowTest, BadgesShowTheMakersTeamAndExplainThemselves) {
    struct Case {
        int seat;
        const char* named;
    };
    for (const Case c : {Case{2, "Club"}, Case{3, "Diamond"}, Case{4, "Diamond"}}) {
        SCOPED_TRACE(::testing::Message() << "seat " << c.seat);
        dealStacked(1, kNobodyOrdersUp);
        quiet();
        GameManager& t = table();
        arrange([&c](rules::CourseState& s) {
            s.faceupRound = false;
            s.passCtr = 4;
            s.turn = c.seat;
        });
        stage().start(t.aiToChooseTrump());
        seconds(1);
        const bool teamOne = c.seat == 3;
        EXPECT_EQ(t.m1->active, teamOne);
        EXPECT_EQ(t.d2->active, teamOne);
        EXPECT_EQ(t.m2->active, !teamOne);
        EXPECT_EQ(t.d1->active, !teamOne);
        const auto calls = popups();
        EXPECT_NE(std::find(calls.begin(), calls.end(), std::string("I Set ") + c.named),
                  calls.end());
        // A computer seat's trump never asks the user about going alone.
        EXPECT_EQ(at("alonePanel"), kParked);
        seconds(1.5);  // the call has faded
        tap(teamOne ? "m1" : "m2");
        tap(teamOne ? "d2" : "d1");
        EXPECT_EQ(popups(), (std::vector<std::string>{"Maker", "Defender"}));
    }
}

TEST_F(TrumpFlowTest, EveryCardInPlayTakesItsTrumpRank) {
    for (const char* trump : {"h", "d", "c", "s"}) {
        SCOPED_TRACE(trump);
        dealStacked(1, kNobodyOrdersUp);
        quiet();
        GameManager& t = table();
        userMakes(trump);
        for (int k = 0; k < 24; ++k) {
            const Card& c = t.card(k);
            const bool inPlay = k < 20 || k == 23;
            EXPECT_EQ(c.frank, inPlay ? rules::trumpRank(c.suit(), c.rank(), trump) : 0)
                << "card " << k;
        }
    }
    // The jacks by trump, as the table ranks them.
    dealStacked(1, kNobodyOrdersUp);
    quiet();
    userMakes("s");
    for (int k = 0; k < 20; ++k) {
        const Card& c = table().card(k);
        if (c.cardValue() == 22) {
            EXPECT_EQ(c.frank, 16);  // jack of spades
        } else if (c.cardValue() == 4) {
            EXPECT_EQ(c.frank, 15);  // jack of clubs
        } else if (c.rank() == 11) {
            EXPECT_EQ(c.frank, 11);
        }
    }
}

TEST_F(TrumpFlowTest, GoingAloneInTheFirstRoundSendsThePartnersCardsAway) {
    // Seat 2 deals; the user orders up after seats 3 and 4 pass, and plays alone: seat 4 leads,
    // since the partner who would have led sits out.
    dealStacked(2, kNobodyOrdersUp);
    untilUserAsked();
    tap("orderUpBtn");
    GameManager& t = table();
    EXPECT_EQ(t.trump, "h");
    EXPECT_EQ(t.maker, 1);
    EXPECT_TRUE(shown("alonePanel"));
    EXPECT_FALSE(t.dealDone);
    seconds(1);
    EXPECT_TRUE(holds(2, 23));
    EXPECT_TRUE(shown("alonePanel"));  // still open after the exchange
    const std::vector<int> partners = hand(3);
    tap("aloneBtn");
    EXPECT_TRUE(t.meAlone);
    EXPECT_TRUE(t.choiceAlone);
    EXPECT_EQ(t.turn, 4);
    EXPECT_EQ(t.turner, 4);
    seconds(0.4);
    for (int index : partners) {
        EXPECT_EQ(t.card(index).object().position(), pile());
        EXPECT_EQ(t.card(index).state, Card::kFaceDown);
    }
    const std::vector<int> before = hand(4);
    seconds(0.7);
    EXPECT_NE(before, hand(4));  // seat 4 led
    EXPECT_EQ(t.turn, 1);        // and the user follows, seat 3 sitting out
}

TEST_F(TrumpFlowTest, ThePartnerWhoDealsKeepsNoCardsWhenTheUserGoesAloneBeforeTheTakeUpLands) {
    // Seat 3 deals; seat 4 passes, the user orders up and answers "Alone" at once, while the
    // turned card is still gliding into seat 3's hand.
    dealStacked(3, kNobodyOrdersUp);
    untilUserAsked();
    tap("orderUpBtn");
    std::vector<int> partners = hand(3);
    partners.push_back(23);
    ASSERT_TRUE(shown("alonePanel"));
    GameManager& t = table();
    // From the answer on, the turned card lies face down and turns off to the pile, never on
    // into the partner's empty row.
    auto inPartnersRow = [&] {
        const stage::StageObject& o = t.card(23).object();
        for (std::size_t slot = 10; slot < 15; ++slot) {
            const stage::Vec2 d = o.position() - t.fixPositions[slot];
            if (std::abs(d.x) < o.size.x && std::abs(d.y) < o.size.y) {
                return true;
            }
        }
        return false;
    };
    tap("aloneBtn");
    for (int frame = 0; frame < 90; ++frame) {
        EXPECT_EQ(t.card(23).state, Card::kFaceDown) << "frame " << frame;
        EXPECT_FALSE(inPartnersRow()) << "frame " << frame;
        frames(1);
    }
    ASSERT_TRUE(t.meAlone);
    seconds(2);  // the take-up has landed long since, and seat 4 has led
    for (int index : partners) {
        EXPECT_EQ(t.card(index).object().position(), pile()) << "card " << index;
        EXPECT_EQ(t.card(index).state, Card::kFaceDown) << "card " << index;
    }
    for (int index : hand(3)) {
        EXPECT_EQ(index, GameManager::kPlayed);
    }
}

TEST_F(TrumpFlowTest, GoingAloneAfterNamingASuitLetsTheUserLead) {
    dealStacked(4, kNobodyOrdersUp);
    tap("orderPassBtn");
    untilUserAsked("trumpPanel");
    tap("sBtn");
    EXPECT_EQ(table().trump, "s");
    const std::vector<int> partners = hand(3);
    tap("aloneBtn");
    EXPECT_TRUE(table().meAlone);
    EXPECT_TRUE(table().dealDone);
    EXPECT_EQ(table().turn, 1);
    seconds(0.4);
    for (int index : partners) {
        EXPECT_EQ(table().card(index).object().position(), pile());
    }
}

TEST_F(TrumpFlowTest, PlayingWithThePartnerLeavesItsCardsInPlace) {
    dealStacked(3, kNobodyOrdersUp);
    untilUserAsked();
    tap("orderUpBtn");
    seconds(1);
    std::vector<stage::Vec2> before;
    for (int index : hand(3)) {
        before.push_back(table().card(index).object().position());
    }
    tap("withPartnerBtn");
    seconds(1);
    EXPECT_FALSE(table().meAlone);
    EXPECT_EQ(table().turner, 4);
    std::size_t i = 0;
    for (int index : hand(3)) {
        EXPECT_EQ(table().card(index).object().position(), before[i++]);
    }
}

TEST_F(TrumpFlowTest, TheUserAsDealerAndMakerGivesUpACardThenAnswers) {
    dealStacked(1, kNobodyOrdersUp);
    untilUserAsked();
    tap("orderUpBtn");
    GameManager& t = table();
    EXPECT_TRUE(t.swapOn);
    EXPECT_EQ(at("alonePanel"), kParked);  // first the card to give up
    tapCard(t.myCardsList[4]);
    tapCard(t.myCardsList[4]);
    EXPECT_TRUE(shown("alonePanel"));
    seconds(1);
    EXPECT_TRUE(holds(1, 23));
    EXPECT_FALSE(t.dealDone);  // play waits for the answer
    tap("withPartnerBtn");
    EXPECT_TRUE(t.dealDone);
    EXPECT_EQ(t.turn, 2);
}

// Once play has begun the pile leaves the table, whoever deals: the undealt cards and the
// card given up for the turned one, while every card in a hand or in the trick stays.
TEST_F(TrumpFlowTest, ThePileLeavesTheTableOncePlayBegins) {
    for (int dealer = 1; dealer <= 4; ++dealer) {
        SCOPED_TRACE("seat " + std::to_string(dealer) + " deals");
        dealStacked(dealer, kNobodyOrdersUp);
        untilUserAsked();
        tap("orderUpBtn");
        GameManager& t = table();
        if (dealer == 1) {
            // The give-up asks twice: the first tap raises the card.
            const int given = t.myCardsList[4];
            tapCard(given);
            tapCard(given);
        }
        seconds(1);
        // Before play, the pile is still there.
        EXPECT_NE(at("card20"), kParked);
        tap("withPartnerBtn");
        seconds(2);
        ASSERT_TRUE(t.dealDone);
        std::vector<bool> inPlay(24, false);
        for (int seat = 1; seat <= 4; ++seat) {
            for (int index : hand(seat)) {
                if (index != GameManager::kPlayed) {
                    inPlay.at(static_cast<std::size_t>(index)) = true;
                }
            }
        }
        for (int index : t.course().state().tricks[0].cards) {
            if (index >= 0) {
                inPlay.at(static_cast<std::size_t>(index)) = true;
            }
        }
        EXPECT_EQ(std::count(inPlay.begin(), inPlay.end(), true), 20);
        for (std::size_t index = 0; index < 24; ++index) {
            EXPECT_EQ(t.card(static_cast<int>(index)).object().position() == kParked,
                      !inPlay[index])
                << "card " << index;
        }
    }
}

// The marker and the lit plate come to the user in the very frame a question of the user's
// opens: the offer, whoever deals, and the second round's "Name a suit".
TEST_F(TrumpFlowTest, TheMarkerComesToTheUserInTheFrameTheQuestionOpens) {
    struct AskCase {
        int dealer;
        bool secondRound;  // the user passes the offer and is asked again
    };
    for (const AskCase c :
         {AskCase{2, false}, AskCase{3, false}, AskCase{4, false}, AskCase{4, true}}) {
        const char* panel = c.secondRound ? "trumpPanel" : "msgPanel";
        SCOPED_TRACE("seat " + std::to_string(c.dealer) + " deals, " + panel);
        dealStacked(c.dealer, kNobodyOrdersUp);
        for (int i = 0; i < 10 * 60 && !shown(panel); ++i) {
            if (c.secondRound && shown("msgPanel")) {
                tap("orderPassBtn");
            } else {
                frames(1);
            }
        }
        ASSERT_TRUE(shown(panel));
        EXPECT_EQ(at("wait"), table().waitPos[0]);
        EXPECT_NE(object("me").color, object("p1").color);
    }
}

TEST_F(TrumpFlowTest, CodesOutsideTheButtonsChangeNothing) {
    dealStacked(4, kNobodyOrdersUp);
    GameManager& t = table();
    const std::size_t objects = stage().objectCount();
    const std::size_t sounds = platform.sounds().size();
    for (int code : {0, 7, -1}) {
        t.setTrump(static_cast<TrumpCall>(code));
    }
    for (int code : {0, 5, -3}) {
        t.pseudoMsg(code);
    }
    t.handleCards(-1);
    t.handleCards(24);
    frames(1);
    EXPECT_EQ(t.trump, "");
    EXPECT_EQ(t.passCtr, 0);
    EXPECT_EQ(t.maker, -1);
    EXPECT_TRUE(shown("msgPanel"));
    EXPECT_EQ(stage().objectCount(), objects);
    EXPECT_EQ(platform.sounds().size(), sounds);
}

TEST_F(TrumpFlowTest, ATapTwiceOnAnAnswerTakesItOnce) {
    dealStacked(4, kNobodyOrdersUp);
    const stage::Vec2 where = at("orderUpBtn");
    stage().queueTap(where);
    stage().queueTap(where);
    frames(1);
    EXPECT_EQ(played(stage::SoundId::openSnd), 1);
    EXPECT_EQ(table().passCtr, 0);
    EXPECT_TRUE(shown("alonePanel"));
    // The same spot now lies on the go-alone question's panel, not on one of its buttons.
    stage().queueTap(where);
    frames(1);
    EXPECT_FALSE(table().choiceAlone);
}

}  // namespace
