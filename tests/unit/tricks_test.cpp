#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "card_names.h"
#include "rules/score_rules.h"
#include "rules/trick_rules.h"
#include "stage/parking.h"
#include "table/seats.h"
#include "table_fixture.h"

namespace {

std::array<rules::PlayedCard, 4> trickOf(const std::string& words, const std::string& trump) {
    std::array<rules::PlayedCard, 4> t;
    std::istringstream in(words);
    std::string w;
    for (std::size_t p = 0; p < 4 && in >> w; ++p) {
        if (w.size() == 2 && w[1] == '0') {
            t[p] = {w.substr(0, 1), 0};  // the stand-in of a partner sitting out
            continue;
        }
        const NamedCard c = parseCard(w);
        t[p] = {c.suit, rules::trumpRank(c.suit, c.rank, trump)};
    }
    return t;
}

struct TrickCase {
    const char* what;
    const char* cards;  // seats 1..4
    const char* trump;
    int leader;  // position 0..3
    int winner;
    int bestTrump;
};

TEST(TrickRules, TrumpThenTheLedSuitDecides) {
    const TrickCase cases[] = {
        {"no trump: highest of the led suit", "10s As Ad Qs", "h", 0, 1, -1},
        {"cards of other suits never win", "Ac Ad 9s Kc", "h", 2, 2, -1},
        {"a low trump beats the led suit", "9c As 9h Ks", "h", 1, 2, 2},
        {"a trump played last still wins", "As Ks Qs 9h", "h", 0, 3, 3},
        {"the jack of trump's colour beats the ace of trump", "Ah Jd 9c 10c", "h", 0, 1, 1},
        {"only the jack of trump beats it", "Jh Jd Ah 9c", "h", 1, 0, 0},
        {"other jacks rank plainly", "Js Jc 10s Qs", "h", 0, 3, -1},
        {"the partner's stand-in never wins", "9s 10s s0 Js", "d", 0, 3, -1},
        {"nor when the user led trump", "9d 10s d0 Js", "d", 0, 0, 0},
    };
    for (const auto& c : cases) {
        const rules::TrickVerdict v =
            rules::judgeTrick(trickOf(c.cards, c.trump), c.trump, c.leader);
        EXPECT_EQ(v.winner, c.winner) << c.what;
        EXPECT_EQ(v.bestTrump, c.bestTrump) << c.what;
    }
}

struct ScoreCase {
    int maker;
    int team1Tricks;
    bool alone;
    rules::HandScore expected;
};

TEST(ScoreRules, MakersScoreByTricksAndDefendersForASetBack) {
    constexpr auto M = rules::ScoredAs::Maker;
    constexpr auto D = rules::ScoredAs::Defender;
    constexpr auto N = rules::ScoredAs::Nothing;
    const ScoreCase cases[] = {
        {1, 3, false, {1, 0, M, N}}, {3, 4, false, {1, 0, M, N}}, {1, 5, false, {2, 0, M, N}},
        {1, 5, true, {4, 0, M, N}},  {3, 2, false, {0, 2, N, D}}, {1, 0, true, {0, 2, N, D}},
        {2, 2, false, {0, 1, N, M}}, {4, 0, false, {0, 2, N, M}}, {2, 3, false, {2, 0, D, N}},
        {4, 5, false, {2, 0, D, N}}, {0, 3, false, {0, 0, N, N}},
    };
    for (const auto& c : cases) {
        const rules::HandScore s =
            rules::pointsOfHand(c.maker, c.team1Tricks, 5 - c.team1Tricks, c.alone);
        EXPECT_EQ(s, c.expected) << "maker " << c.maker << ", " << c.team1Tricks;
    }
}

// A table in the middle of a hand: seat 2 made hearts and the user leads the first trick.
class TrickPlayTest : public TableTest {
  protected:
    void SetUp() override {
        open();
        tap("noThanksBtn");
        deal();
        quiet();
        arrange([](rules::CourseState& s) { beginTricks(s, "h", 2, 1); });
    }
    // Gives the user these cards (face up, ranked for trump) in slots 0..4.
    void userHolds(const std::vector<std::string>& names) {
        arrange([&names](rules::CourseState& s) {
            for (std::size_t k = 0; k < 5; ++k) {
                give(s, s.seats[0].cardsList.at(k), valueOf(names[k]));
            }
        });
    }
    // The trick so far, the user in turn: `leader` has led the first of these cards and the
    // seats after it have followed with the rest, each from the first slot of its hand; a seat
    // past the names plays the card dealt to that slot.
    void trickSoFar(int leader, const std::vector<std::string>& names) {
        arrange([&](rules::CourseState& s) {
            s.turner = leader;
            s.tricks[0].leader = leader;
            std::size_t k = 0;
            for (int seat = leader; seat != 1; seat = seat % 4 + 1, ++k) {
                if (k < names.size()) {
                    give(s, s.seats[static_cast<std::size_t>(seat - 1)].cardsList.at(0),
                         valueOf(names[k]));
                }
                playedFrom(s, seat, 0);
            }
            s.turn = 1;
        });
    }
    // Seat `seat` has led this card; the seats between it and the user have followed.
    void led(int seat, const std::string& name) { trickSoFar(seat, {name}); }
    // The user leads the first of these cards and seats 2 and 3 follow, each from slot `slot`
    // of its hand; seat 4 then plays the last, as the computer seat in turn does. The card
    // indices played, by seat.
    std::vector<int> fullTrick(const std::vector<std::string>& names, std::size_t slot) {
        std::vector<int> cards(4);
        arrange([&](rules::CourseState& s) {
            for (int seat = 1; seat <= 4; ++seat) {
                rules::CourseSeat& each = s.seats[static_cast<std::size_t>(seat - 1)];
                const int index = each.cardsList.at(slot);
                cards[static_cast<std::size_t>(seat - 1)] = index;
                if (index == rules::kPlayed) {
                    continue;  // sits out
                }
                give(s, index, valueOf(names[static_cast<std::size_t>(seat - 1)]));
                if (seat < 4) {
                    playedFrom(s, seat, slot);
                }
            }
            s.turn = 4;
        });
        table().throwMe(cards[3]);
        return cards;
    }
    bool playedSlot(int slot) {
        return table().myCardsList[static_cast<std::size_t>(slot)] == GameManager::kPlayed;
    }
    // The end of a hand: who made trump, and alone or not; the hand of the game and the
    // points of each team before it.
    struct HandEnd {
        int maker;
        bool alone = false;
        int round = 0;
        int before1 = 0;
        int before2 = 0;
    };
    // Collects the fifth trick of a hand in which team 1 took `team1` tricks.
    void finishHand(const HandEnd& hand, int team1) {
        arrange([&](rules::CourseState& s) {
            s.maker = hand.maker;
            s.round = hand.round;
            s.team1Scores[0] = hand.before1;
            s.team2Scores[0] = hand.before2;
            if (hand.alone) {
                goesAlone(s, hand.maker);
            }
            for (rules::CourseSeat& seat : s.seats) {
                seat.handCtr = 0;
            }
            if (team1 > 0) {
                s.seats[0].handCtr = team1 - 1;
                s.seats[1].handCtr = 5 - team1;
                fifthTrickTakenBy(s, 1);
            } else {
                s.seats[1].handCtr = 4;
                fifthTrickTakenBy(s, 2);
            }
        });
        table().clearMeNow();
    }
};

struct FollowCase {
    const char* what;
    const char* led;
    std::vector<std::string> hand;
    int slot;
    bool accepted;
};

TEST_F(TrickPlayTest, TheUserMustFollowThePrintedSuitLed) {
    const FollowCase cases[] = {
        {"holds the led suit, taps another", "9d", {"Ad", "Ah", "9c", "10c", "Jc"}, 1, false},
        {"holds the led suit, taps it", "9d", {"Ad", "Ah", "9c", "10c", "Jc"}, 0, true},
        {"void in the led suit: anything", "9d", {"Ah", "9c", "10c", "As", "9s"}, 0, true},
        {"the led jack of trump's colour asks for diamonds",
         "Jd",
         {"Jh", "Ah", "10d", "9c", "10c"},
         1,
         false},
        {"... which the ten of diamonds follows", "Jd", {"Jh", "Ah", "10d", "9c", "10c"}, 2, true},
        {"the user's own jack of diamonds is no heart",
         "Ah",
         {"Jd", "9h", "9c", "10c", "Qc"},
         0,
         false},
    };
    for (const auto& c : cases) {
        SetUp();
        userHolds(c.hand);
        led(2, c.led);
        const int errors = played(stage::SoundId::error);
        table().handleCards(table().myCardsList[static_cast<std::size_t>(c.slot)]);
        EXPECT_EQ(playedSlot(c.slot), c.accepted) << c.what;
        EXPECT_EQ(played(stage::SoundId::error) - errors, c.accepted ? 0 : 1) << c.what;
        EXPECT_TRUE(logged("3333333333333333333333333333333 2")) << c.what;
    }
}

TEST_F(TrickPlayTest, TheUserLeadsAnyCardWithoutATest) {
    userHolds({"9c", "Ah", "Kd", "As", "10c"});
    table().handleCards(table().myCardsList[3]);
    EXPECT_TRUE(playedSlot(3));
    EXPECT_EQ(played(stage::SoundId::error), 0);
    EXPECT_EQ(table().turn, 2);
    EXPECT_EQ(table().myCardCtr, 4);
}

TEST_F(TrickPlayTest, ATapAfterTheUsersCardEndedATrickPlaysNothing) {
    GameManager& t = table();
    userHolds({"9c", "10c", "Jc", "Qc", "Kc"});
    trickSoFar(2, {"Ac", "9s", "10s"});
    t.handleCards(t.myCardsList[0]);  // the fourth card of the trick
    EXPECT_TRUE(playedSlot(0));
    EXPECT_TRUE(t.isAi1Hand || t.isAi2Hand || t.isAi3Hand || t.isMyHand);
    tapCard(t.myCardsList[1]);  // before the trick is collected
    t.handleCards(t.myCardsList[2]);
    EXPECT_FALSE(playedSlot(1));
    EXPECT_FALSE(playedSlot(2));
    EXPECT_EQ(t.myCardCtr, 4);
    // Two seconds later the trick goes to its winner, who leads the next.
    seconds(2.1);
    EXPECT_FALSE(t.isAi1Hand || t.isAi2Hand || t.isAi3Hand || t.isMyHand);
    EXPECT_EQ(t.ai1HandCtr, 1);  // the ace of clubs, no trump played
    EXPECT_EQ(object("bHands").text, "1");
    EXPECT_EQ(t.turner, 2);
    EXPECT_EQ(played(stage::SoundId::suitSel), 1);
}

// The marker, the lit plate and the lit row leave the user in the frame the user's card
// leaves the hand: for the next seat when the trick goes on, for nobody while a finished
// trick is on show.
TEST_F(TrickPlayTest, TheTurnMarkerLeavesTheUserWithTheCard) {
    struct MarkerCase {
        const char* what;
        std::vector<std::string> before;  // the trick so far, led by seat 2; empty: the user leads
        int next;                         // who acts once the card is down; 0: nobody
    };
    const MarkerCase cases[] = {
        {"the user leads", {}, 2},
        {"the user's card ends the trick", {"Ac", "9s", "10s"}, 0},
    };
    for (const MarkerCase& c : cases) {
        SetUp();
        GameManager& t = table();
        userHolds({"9c", "10c", "Jc", "Qc", "Kc"});
        if (!c.before.empty()) {
            trickSoFar(2, c.before);
        }
        frames(1);
        const stage::Vec2 userSpot = at("wait");
        const stage::Color unlit = object("p1").color;
        ASSERT_EQ(t.actingSeat(), 1) << c.what;
        ASSERT_NE(object("me").color, unlit) << c.what;
        ASSERT_NE(at("handGlow"), kParked) << c.what;

        t.handleCards(t.myCardsList[0]);
        frames(1);
        ASSERT_TRUE(playedSlot(0)) << c.what;
        // The card is still on its way to the trick.
        EXPECT_NE(object("card" + std::to_string(t.myThrow)).position(), t.stackPos[0]) << c.what;
        EXPECT_EQ(t.actingSeat(), c.next) << c.what;
        EXPECT_NE(at("wait"), userSpot) << c.what;
        EXPECT_EQ(object("me").color, unlit) << c.what;
        EXPECT_EQ(at("handGlow"), kParked) << c.what;
        const std::array<const char*, 4> plates = {"me", "p1", "p2", "p3"};
        for (int seat = 1; seat <= 4; ++seat) {
            const bool lit = object(plates[static_cast<std::size_t>(seat - 1)]).color != unlit;
            EXPECT_EQ(lit, seat == c.next) << c.what << ", seat " << seat;
        }
        if (c.next == 0) {
            EXPECT_EQ(at("wait"), kParked) << c.what;
        }
    }
}

TEST_F(TrickPlayTest, ATrickIsJudgedLoggedAndCarriedToItsWinner) {
    GameManager& t = table();
    // The user leads; seat 4 plays the last card, and the table judges the trick.
    const std::vector<int> trick = fullTrick({"10s", "As", "Jd", "Ks"}, 1);
    t.checkHand();
    EXPECT_TRUE(t.isAi2Hand);  // the jack of diamonds ranks as trump under hearts
    EXPECT_TRUE(logged("checking Hand 10 14 15 13 2"));
    seconds(2.2);
    EXPECT_EQ(t.ai2HandCtr, 1);
    EXPECT_EQ(object("aHands").text, "1");
    EXPECT_EQ(t.turn, 3);
    EXPECT_EQ(t.turner, 3);
    const stage::Vec2 partnersSide{static_cast<float>(1280 * 600 / 1280),
                                   static_cast<float>(800 * 1380 / 800)};
    for (int index : trick) {
        EXPECT_EQ(t.card(index).object().position(), partnersSide);
        EXPECT_EQ(t.card(index).state, Card::kFaceDown);
    }
}

TEST_F(TrickPlayTest, PlayingAloneTheTrickHasThreeCards) {
    GameManager& t = table();
    const int partnerCard = t.ai2CardsList[0];
    arrange([partnerCard](rules::CourseState& s) {
        goesAlone(s, 1);
        // Left from before: must not count.
        give(s, partnerCard, valueOf("Jh"));
        s.seats[2].thrown = partnerCard;
    });
    const stage::Vec2 partnerAt = t.card(partnerCard).object().position();
    fullTrick({"9s", "10s", "", "Qs"}, 0);
    t.checkHand();
    EXPECT_TRUE(t.isAi3Hand);
    EXPECT_TRUE(logged("checking Hand 9 10 0 12 -1"));
    seconds(2.2);
    EXPECT_EQ(t.card(partnerCard).object().position(), partnerAt);
}

TEST_F(TrickPlayTest, TheFifthTrickScoresTheHandOntoTheSheet) {
    struct Case {
        int maker;
        bool alone;
        int team1;
        const char* row1;
        const char* row2;
        const char* made;    // who made trump (hearts here), and whether alone
        const char* tricks;  // ours first
    };
    const Case cases[] = {
        {1, false, 3, "1 Maker", "0", "You \u2665", "3\u20132"},
        {3, false, 5, "2 Maker", "0", "Partner \u2665", "5\u20130"},
        {1, true, 5, "4 Maker", "0", "You \u2665 alone", "5\u20130"},
        {1, false, 2, "0", "2 Defender", "You \u2665", "2\u20133"},
        {2, false, 3, "2 Defender", "0", "Left \u2665", "3\u20132"},
        {4, false, 0, "0", "2 Maker", "Right \u2665", "0\u20135"},
    };
    for (const auto& c : cases) {
        SetUp();
        GameManager& t = table();
        finishHand({c.maker, c.alone}, c.team1);
        EXPECT_TRUE(t.LevelOver);
        EXPECT_TRUE(shown("loPanel"));
        const auto& rows = object("loPanel").children();
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const stage::StageObject* o) {
            return o->text == "Tap to continue";
        }));
        EXPECT_TRUE(shown("darkPanel"));
        EXPECT_EQ(object("r1t1").text, c.row1) << c.maker << " " << c.team1;
        EXPECT_EQ(object("r1t2").text, c.row2) << c.maker << " " << c.team1;
        EXPECT_EQ(object("r1made").text, c.made) << c.maker << " " << c.team1;
        EXPECT_EQ(object("r1tricks").text, c.tricks) << c.maker << " " << c.team1;
        // Only the hands played are listed: the first row has its number, the next none.
        EXPECT_EQ(object("r1n").text, "1");
        for (const char* cell : {"r2n", "r2made", "r2tricks", "r2t1", "r2t2"}) {
            EXPECT_EQ(object(cell).text, "") << cell;
        }
        EXPECT_EQ(object("t1").text, std::to_string(t.team1Scores[0]));
        EXPECT_EQ(object("t2").text, std::to_string(t.team2Scores[0]));
        seconds(2);
        EXPECT_EQ(t.turn, c.team1 > 0 ? 1 : 2);  // no further trick is started
        EXPECT_EQ(stage().scheduler().running(), 0u);
    }
}

TEST_F(TrickPlayTest, TheGameEndsAtTenPointsOrAfterTheFifteenthHand) {
    struct Case {
        int round;
        int before1;  // team totals before this hand
        int before2;
        int maker;
        int team1;
        const char* heading;
        const char* result;
        stage::SoundId sound;
        const char* streak;  // the first game of the run: a win starts a streak
    };
    const Case cases[] = {
        {3, 9, 6, 1, 3, "Game Over (10 vs 6)", "Your Team Wins!!", stage::SoundId::win,
         "Winning streak: 1"},
        {4, 4, 9, 2, 1, "Game Over (4 vs 10)", "Your Team Lost!!", stage::SoundId::lose,
         "Winning streak: 0"},
        {14, 7, 8, 2, 3, "Game Over (9 vs 8)", "Your Team Wins!!", stage::SoundId::win,
         "Winning streak: 1"},
        {14, 8, 7, 1, 3, "Game Over (9 vs 7)", "Your Team Wins!!", stage::SoundId::win,
         "Winning streak: 1"},
        {14, 8, 9, 1, 3, "Game Over (9 vs 9)", "It's a Draw!!", stage::SoundId::draw,
         "Winning streak: 0"},
    };
    for (const auto& c : cases) {
        SetUp();
        GameManager& t = table();
        finishHand({c.maker, false, c.round, c.before1, c.before2}, c.team1);
        EXPECT_TRUE(t.GameOver) << c.heading;
        EXPECT_TRUE(shown("goPanel"));
        EXPECT_FALSE(shown("loPanel"));  // the end stands alone, over no rows of the sheet
        EXPECT_EQ(object("goText1").text, c.heading);
        EXPECT_EQ(object("goText2").text, c.result);
        EXPECT_EQ(object("goText3").text, c.streak);
        EXPECT_EQ(played(c.sound), 1) << c.heading;
        // A draw's sound is its own: neither the win's nor the loss's plays with it.
        EXPECT_EQ(played(stage::SoundId::win) + played(stage::SoundId::lose) +
                      played(stage::SoundId::draw),
                  1)
            << c.heading;
        const bool won = std::string(c.result) == "Your Team Wins!!";
        EXPECT_EQ(at("PE"), (won ? stage::Vec2{640, 1000} : kParked)) << c.heading;
        // A tap on the panel leads to the menu.
        tap("goPanel");
        EXPECT_EQ(app->screenName(), "Menu");
    }
    // Play again opens a new table at once.
    SetUp();
    finishHand({1, false, 3, 9}, 3);
    tap("playAgainBtn");
    EXPECT_EQ(app->screenName(), "Game");
    EXPECT_FALSE(table().GameOver);
    EXPECT_EQ(table().round, 0);
    // The streak runs on over the games of the run: a second win makes it two.
    table().closeAdPanel();
    deal();
    quiet();
    arrange([](rules::CourseState& s) { beginTricks(s, "h", 2, 1); });
    finishHand({1, false, 3, 9}, 3);
    EXPECT_EQ(object("goText3").text, "Winning streak: 2");
    // Confetti falls over the whole table while the user's team's win is shown, from the top
    // of a wide screen and of a tall one, drawn above every dialog, the game's end included.
    for (const auto& [w, h] : {std::pair{1280, 800}, std::pair{390, 844}}) {
        SCOPED_TRACE(::testing::Message() << w << "x" << h);
        open(w, h);
        deal();
        quiet();
        arrange([](rules::CourseState& s) { beginTricks(s, "h", 2, 1); });
        finishHand({1, false, 3, 9}, 3);
        frames(90);
        int flying = 0;
        int inView = 0;
        const stage::StageObject& confetti = object("confetti");
        for (const stage::StageObject* piece : confetti.children()) {
            flying += piece->active ? 1 : 0;
            const stage::Vec2 p = piece->position();
            inView += (piece->active && p.y > 0 && p.y < static_cast<float>(h) && p.x > 0 &&
                       p.x < static_cast<float>(w))
                          ? 1
                          : 0;
        }
        EXPECT_GT(flying, 50);
        EXPECT_GT(inView, 10);
        EXPECT_TRUE(shown("goPanel"));
        EXPECT_EQ(stage().childrenInDrawOrder(stage().root()).back(), &confetti);
    }

    // Short of ten before the fifteenth hand, the game goes on.
    SetUp();
    finishHand({1, false, 13, 8}, 3);
    EXPECT_FALSE(table().GameOver);
    tap("loPanel");
    EXPECT_EQ(table().round, 14);
}

TEST_F(TrickPlayTest, EachNewHandPassesTheDealOnAndClearsTheTrumpRanks) {
    GameManager& t = table();
    const int firstLeads[] = {3, 4, 1, 2};
    const int dealers[] = {2, 3, 4, 1};
    for (int hand = 0; hand < 4; ++hand) {
        arrange([](rules::CourseState& s) {
            s.LevelOver = true;
            s.phase = rules::Phase::HandOver;
        });
        t.displayTrumpInPos(t.trump);
        t.handleLO();
        EXPECT_EQ(t.dealerSeat(), dealers[hand]);
        EXPECT_EQ(t.turn, firstLeads[hand]);
        EXPECT_EQ(t.turner, firstLeads[hand]);
        EXPECT_EQ(t.round, hand + 1);
        EXPECT_EQ(t.adCtr, hand + 1);
        EXPECT_EQ(t.trump, "");
        for (const Card& c : t.cards) {
            EXPECT_EQ(c.frank, 0);
        }
        EXPECT_EQ(at("loPanel"), kParked);
        EXPECT_FALSE(t.m1->active || t.m2->active || t.d1->active || t.d2->active);
        deal();
        quiet();
        arrange([](rules::CourseState& s) { rankFor(s, "h"); });
    }
}

}  // namespace

namespace {

// The user's slots drawn dimmed now.
std::vector<int> dimmedSlots(GameManager& t) {
    std::vector<int> dimmed;
    for (std::size_t k = 0; k < 5; ++k) {
        if (t.myCardsList[k] != GameManager::kPlayed &&
            t.card(t.myCardsList[k]).object().color.r < 255) {
            dimmed.push_back(static_cast<int>(k));
        }
    }
    return dimmed;
}

struct PlayableCase {
    const char* what;
    int leader;  // 1: the user leads
    const char* led;
    std::vector<std::string> hand;
    std::vector<int> dimmed;
};

TEST_F(TrickPlayTest, TheCardsDimmedAreThoseTheRulesRefuse) {
    const PlayableCase cases[] = {
        {"holds the led suit", 2, "9d", {"Ad", "Ah", "9c", "10c", "Kd"}, {1, 2, 3}},
        {"void in the led suit", 3, "9d", {"Ah", "9c", "10c", "As", "9s"}, {}},
        {"the led jack of trump's colour asks for diamonds",
         4,
         "Jd",
         {"Jh", "Ah", "10d", "9c", "10c"},
         {0, 1, 3, 4}},
        {"the user's own jack of diamonds is no heart",
         2,
         "Ah",
         {"Jd", "9h", "9c", "10c", "Qc"},
         {0, 2, 3, 4}},
        {"the user leads", 1, "", {"9c", "Ah", "Kd", "As", "10c"}, {}},
    };
    for (const auto& c : cases) {
        SetUp();
        userHolds(c.hand);
        if (c.leader != 1) {  // else the user leads, as the table is set up
            led(c.leader, c.led);
        }
        frames(1);
        EXPECT_EQ(dimmedSlots(table()), c.dimmed) << c.what;
        // The legal set, as the rules say, is exactly what is not dimmed.
        const rules::SlotList legal = table().seatView(1).legal;
        for (int slot : c.dimmed) {
            EXPECT_EQ(std::count(legal.begin(), legal.end(), slot), 0) << c.what;
        }
        EXPECT_EQ(legal.size() + c.dimmed.size(), 5u) << c.what;
    }
}

TEST_F(TrickPlayTest, NothingIsDimmedOnceTheUsersTurnIsOver) {
    userHolds({"Ad", "Ah", "9c", "10c", "Kd"});
    led(4, "9d");
    frames(1);
    ASSERT_FALSE(dimmedSlots(table()).empty());
    table().handleCards(table().myCardsList[0]);
    ASSERT_EQ(table().turn, 2);
    frames(1);
    EXPECT_TRUE(dimmedSlots(table()).empty());
}

TEST_F(TrickPlayTest, ARefusedCardShakesAndTheTableSaysWhatToFollowEvenMuted) {
    for (bool sound : {true, false}) {
        SetUp();
        if (!sound) {
            table().handleSoundOff();
        }
        userHolds({"Ad", "Ah", "9c", "10c", "Jc"});
        led(2, "9d");
        const int refused = table().myCardsList[1];
        tapCard(refused);
        EXPECT_FALSE(playedSlot(1));
        EXPECT_EQ(table().myCardCtr, 5);
        EXPECT_EQ(popups(), std::vector<std::string>{"Follow \u2666"}) << sound;
        frames(3);
        EXPECT_NE(table().card(refused).object().rotation, 0.0f);
        seconds(0.5);
        EXPECT_EQ(table().card(refused).object().rotation, 0.0f);
    }
}

TEST_F(TrickPlayTest, AJudgedTrickNamesItsWinnerAtTheWinnersSeat) {
    struct Case {
        const char* winningCard;  // played by the seat of the same index, below
        int winner;
        const char* text;
    };
    const Case cases[] = {
        {"Ah", 1, "You take the trick"},
        {"Ah", 2, "Left takes the trick"},
        {"Ah", 3, "Partner takes the trick"},
        {"Ah", 4, "Right takes the trick"},
    };
    for (const auto& c : cases) {
        SetUp();
        GameManager& t = table();
        // The others play low hearts, so that every card follows the suit led.
        std::vector<std::string> names = {"9h", "10h", "Qh"};
        names.insert(names.begin() + (c.winner - 1), c.winningCard);
        fullTrick(names, 1);
        t.checkHand();
        EXPECT_EQ(popups(), std::vector<std::string>{c.text});
        seconds(1.1);  // gone before the trick is collected
        EXPECT_TRUE(popups().empty());
        EXPECT_EQ(t.trickWinner(), c.winner);
    }
}

}  // namespace
