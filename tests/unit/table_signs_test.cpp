#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "table_fixture.h"

namespace {

class TableSignsTest : public TableTest {};

// The marker stands at whoever must act, whatever seat the turn has come to.
TEST_F(TableSignsTest, StandsAtWhoeverMustAct) {
    struct Case {
        const char* what;
        std::function<void(GameManager&)> set;
        int seat;
    };
    const Case cases[] = {
        {"a computer seat's turn in the bidding", [](GameManager& t) { t.turn = 3; }, 3},
        {"the user is asked to order up",
         [](GameManager& t) {
             t.turn = 2;
             t.show(Dialog::OrderUp);
         },
         1},
        {"the user is asked to name a suit",
         [](GameManager& t) {
             t.turn = 4;
             t.show(Dialog::NameSuit);
         },
         1},
        {"the user as maker is asked about going alone",
         [](GameManager& t) {
             t.trump = "h";
             t.turn = 3;
             t.show(Dialog::Alone);
         },
         1},
        {"the user deals and must give up a card",
         [](GameManager& t) {
             t.trump = "h";
             t.turn = 3;
             t.swapOn = true;
         },
         1},
        {"the right seat deals and gives up a card",
         [](GameManager& t) {
             t.ai3Dealing = true;
             t.trump = "h";
             t.turn = 2;
         },
         4},
        {"the tricks: the seat in turn",
         [](GameManager& t) {
             t.trump = "h";
             t.faceupSwapped = true;
             t.turn = 2;
         },
         2},
    };
    for (const auto& c : cases) {
        SetUp();
        deal();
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
        GameManager& t = table();
        t.trump = c.trump;
        t.maker = c.maker;
        if (c.maker > 0) {
            t.seatState(c.maker).alone = c.alone;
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
    t.round = 1;
    t.team1Scores[0] = 2;
    t.team2Scores[0] = 1;
    t.maker = 2;
    // The left seat takes the fifth trick, its fourth: one point more for the makers.
    t.myHandCtr = 1;
    t.ai1HandCtr = 3;
    t.isAi1Hand = true;
    t.clearMeNow();
    EXPECT_EQ(object("aPoints").text, "2");
    EXPECT_EQ(object("bPoints").text, "2");
    EXPECT_EQ(object("aPoints").text, object("t1").text);
    EXPECT_EQ(object("bPoints").text, object("t2").text);
}

}  // namespace
