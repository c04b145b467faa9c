/*
 * Puts a freshly dealt table straight into one bidding, exchange or play state at a time, runs a
 * single frame and checks where the marker stands. Where a question or the exchange must outrank
 * the turn, turn is set to a different seat than the one expected.
 */
#include <gtest/gtest.h>

#include <functional>

#include "table_fixture.h"

namespace {

class TurnMarkerTest : public TableTest {};

// The marker stands at whoever must act, whatever seat the turn has come to.
TEST_F(TurnMarkerTest, StandsAtWhoeverMustAct) {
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
             // Trump is made but faceupSwapped is not set here, so the dealer, seat 4, is expected
             // rather than turn's seat 2.
             t.ai3Dealing = true;
             t.trump = "h";
             t.turn = 2;
         },
         4},
        {"the tricks: the seat in turn",
         [](GameManager& t) {
             t.trump = "h";
             // With the exchange marked done, turn decides again.
             t.faceupSwapped = true;
             t.turn = 2;
         },
         2},
    };
    for (const auto& c : cases) {
        // The framework has already run SetUp once; repeating it per case keeps one case's flags
        // and open dialogs from reaching the next.
        SetUp();
        deal();
        quiet();
        c.set(table());
        frames(1);
        // Seats count from 1 and waitPos from 0, so seat 4 reads waitPos[3].
        EXPECT_EQ(at("wait"), table().waitPos[static_cast<std::size_t>(c.seat - 1)]) << c.what;
    }
}

}  // namespace
