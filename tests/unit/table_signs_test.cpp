/*
 * Checks the signs by which the table tells the state of play: the marker at the seat that must
 * act, the dealer's disc, the trump chip and the running points. The cases open and deal a table
 * of their own, then edit a copy of the course state and hand it back whole, so a moment deep in a
 * hand is reached without playing up to it. What is compared is the position, text or visibility
 * of tagged stage objects. Seats run from 1, the user, through left and partner to 4, right, while
 * the arrays indexed by them start at 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "table_fixture.h"

namespace {

// The helper is static because the case lambdas capture nothing and so cannot call the fixture's
// own arrange().
class TableSignsTest : public TableTest {
  protected:
    // As arrange() does, for a case that is handed the table alone.
    template <class Change>
    static void arrangeOn(GameManager& t, Change change) {
        rules::CourseState s = t.course().state();
        change(s);
        t.setUp(s);
    }
};

// The marker stands at whoever must act, whatever seat the turn has come to.
TEST_F(TableSignsTest, StandsAtWhoeverMustAct) {
    struct Case {
        const char* what;
        // Takes the table as an argument because SetUp() builds a new one for each case, after
        // this list is made; a reference kept here would dangle.
        std::function<void(GameManager&)> set;
        int seat;
    };
    const Case cases[] = {
        {"a computer seat's turn in the bidding",
         [](GameManager& t) { arrangeOn(t, [](rules::CourseState& s) { s.turn = 3; }); }, 3},
        {"the user is asked to order up",
         [](GameManager& t) {
             // The turn is left at another seat on purpose: an open question to the user must
             // outweigh it, so seat 1 is expected, not 2.
             arrangeOn(t, [](rules::CourseState& s) { s.turn = 2; });
             t.show(Dialog::OrderUp);
         },
         1},
        {"the user is asked to name a suit",
         [](GameManager& t) {
             arrangeOn(t, [](rules::CourseState& s) {
                 s.faceupRound = false;
                 s.passCtr = 4;
                 s.turn = 4;
             });
             t.show(Dialog::NameSuit);
         },
         1},
        {"the user as maker is asked about going alone",
         [](GameManager& t) {
             arrangeOn(t, [](rules::CourseState& s) {
                 rankFor(s, "h");
                 s.maker = 1;
                 s.faceupSwapped = true;
                 s.phase = rules::Phase::Alone;
                 s.turn = 3;
             });
             t.show(Dialog::Alone);
         },
         1},
        {"the user deals and must give up a card",
         [](GameManager& t) {
             // No dealing flag is touched here, so expecting seat 1 relies on the user having
             // dealt the opening hand.
             arrangeOn(t, [](rules::CourseState& s) {
                 rankFor(s, "h");
                 s.maker = 3;
                 s.phase = rules::Phase::Exchange;
                 s.swapOn = true;
                 s.turn = 3;
             });
         },
         1},
        {"the right seat deals and gives up a card",
         [](GameManager& t) {
             // Index 3 is seat 4. Maker and turn are both 2, so only the dealer's part in the
             // exchange can bring the marker to 4.
             arrangeOn(t, [](rules::CourseState& s) {
                 s.seats[3].dealing = true;
                 rankFor(s, "h");
                 s.maker = 2;
                 s.phase = rules::Phase::Exchange;
                 s.turn = 2;
             });
         },
         4},
        {"the tricks: the seat in turn",
         [](GameManager& t) {
             arrangeOn(t, [](rules::CourseState& s) { beginTricks(s, "h", 4, 2); });
         },
         2},
    };
    for (const auto& c : cases) {
        SetUp();
        deal();
        // Without this the first computer bid, due about a second after the deal, could change the
        // state a case sets up.
        quiet();
        c.set(table());
        frames(1);
        EXPECT_EQ(at("wait"), table().waitPos[static_cast<std::size_t>(c.seat - 1)]) << c.what;
    }
}

TEST_F(TableSignsTest, TheDealersDiscStandsBesideTheDealersPlate) {
    for (int dealer = 1; dealer <= 4; ++dealer) {
        SetUp();
        dealerIs(dealer);
        deal();
        const stage::Vec2 disc = at("dealerMark");
        EXPECT_EQ(disc, table().dealerPos[static_cast<std::size_t>(dealer - 1)]) << dealer;
        // Beside the plate, at its height.
        const char* plates[] = {"me", "p1", "p2", "p3"};
        const stage::StageObject& plate = object(plates[dealer - 1]);
        EXPECT_EQ(disc.y, plate.position().y) << dealer;
        // More than half the plate's width from its centre, so the disc's own centre lies outside
        // the plate.
        EXPECT_GT(std::abs(disc.x - plate.position().x), plate.size.x / 2) << dealer;
    }
}

TEST_F(TableSignsTest, TheTrumpChipSaysWhoMadeTrumpAndWhetherAlone) {
    struct Case {
        const char* trump;
        int maker;
        bool alone;
        const char* text;  // "" while hidden
    };
    const Case cases[] = {
        {"", 0, false, ""},
        {"h", 4, false, "Trump\nRight"},
        {"s", 3, false, "Trump\nPartner"},
        {"c", 2, true, "Trump\nLeft, alone"},
        {"d", 1, true, "Trump\nYou, alone"},
    };
    for (const auto& c : cases) {
        SetUp();
        deal();
        quiet();
        if (c.maker > 0) {
            arrange([&c](rules::CourseState& s) {
                // Seat 2 can lead in both lone cases: the partner who drops out is seat 4 for
                // maker 2 and seat 3 for maker 1.
                beginTricks(s, c.trump, c.maker, 2);
                if (c.alone) {
                    goesAlone(s, c.maker);
                }
            });
        }
        frames(1);
        const stage::StageObject& chip = object("trumpChip");
        EXPECT_EQ(chip.active, c.text[0] != '\0') << c.text;
        if (chip.active) {
            EXPECT_EQ(chip.text, c.text);
        }
    }
}

TEST_F(TableSignsTest, TheGamesPointsStandBesideTheTricksAfterEachHand) {
    deal();
    quiet();
    GameManager& t = table();
    EXPECT_EQ(object("aPoints").text, "0");
    EXPECT_EQ(object("bPoints").text, "0");
    // The left seat takes the fifth trick, its fourth: one point more for the makers.
    arrange([](rules::CourseState& s) {
        s.round = 1;
        s.team1Scores[0] = 2;
        s.team2Scores[0] = 1;
        // Has to come before fifthTrickTakenBy(), since it clears the tricks and sets their count
        // back to 0.
        beginTricks(s, "h", 2, 2);
        // One trick and three make the four already taken; the fifth brings seat 2 to four, so its
        // side goes from 1 point to 2 and the user's stays at 2.
        s.seats[0].handCtr = 1;
        s.seats[1].handCtr = 3;
        fifthTrickTakenBy(s, 2);
    });
    t.clearMeNow();
    EXPECT_EQ(object("aPoints").text, "2");
    EXPECT_EQ(object("bPoints").text, "2");
    EXPECT_EQ(object("aPoints").text, object("t1").text);
    EXPECT_EQ(object("bPoints").text, object("t2").text);
}

}  // namespace
