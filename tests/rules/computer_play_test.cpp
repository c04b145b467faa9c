/*
 * Pins down which slot the computer plays from, and what it sees of the trick when it chooses.
 * Most tests are tables of tricks and hands written as words; expectCases turns them into rule
 * objects with handOf and trickOf, asks chooseCardSlot for a slot and compares both the slot and
 * the log lines. The last test builds its input from thrown cards instead and checks the picture
 * that trickSoFar makes of them. Many expected answers depend on slot order or on the pair of
 * leader and player, so reordering a hand's words changes what a case tests.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "card_names.h"
#include "rules/choose_card.h"

namespace {

// `turner` is the seat that led the trick and `turn` the seat now to play. The trick is written by
// seat, not by order of play: in "9c -- -- Ah" with turner 4 and turn 2, seat 4 led the ace and
// seat 1 then played the nine.
struct PlayCase {
    const char* what;
    int turner;
    int turn;
    const char* trump;
    const char* trick;  // seat 1 .. seat 4
    const char* hand;   // slot 0 .. slot 4
    int slot;
    // Left out, it still counts: the case then expects that nothing is logged.
    std::vector<std::string> log = {};
};

void expectCases(const std::vector<PlayCase>& cases) {
    for (const PlayCase& c : cases) {
        std::vector<std::string> log;
        // Hand and trick must be read with the same trump, since both readers turn printed ranks
        // into trump ranks that are then compared.
        const int slot = rules::chooseCardSlot(handOf(c.hand, c.trump), trickOf(c.trick, c.trump),
                                               c.turner, c.turn, c.trump, &log);
        EXPECT_EQ(slot, c.slot) << c.what << " (" << c.turner << ", " << c.turn << ")";
        EXPECT_EQ(log, c.log) << c.what;
    }
}

// Rank plays no part: the king in slot 3 is led ahead of the ace in slot 1.
TEST(ComputerPlay, LeadsTheCardInTheHighestOccupiedSlot) {
    expectCases({
        {"lead", 2, 2, "c", "-- -- -- --", "9h Ah -- Ks --", 3},
        {"lead with one card left", 4, 4, "c", "-- -- -- --", "Ah -- -- -- --", 0},
    });
}

// The third player measures its cards against the lead, not the best card so far: with 10s led and
// Ks on it, Qs in slot 0 is chosen though it cannot beat the king. For the fourth player "highest"
// means rank: Qh in slot 1 goes before Jh in slot 4.
TEST(ComputerPlay, FollowsSuitByItsPlaceInTheTrick) {
    expectCases({
        // Second player: the first card of the led suit above the lead, else the lowest.
        {"second beats from the lowest slot", 1, 2, "c", "Kh -- -- --", "9h Qd Ah Ks 10s", 2},
        {"second cannot beat", 2, 3, "c", "-- Ah -- --", "9h Kh 9s 10s Qd", 0},
        {"jack of trump's colour follows its own suit", 3, 4, "d", "-- -- Ah --", "9s Jh 10s Qc Kc",
         1},
        {"lower slot first, whichever is higher", 1, 2, "c", "Qh -- -- --", "Kh 9s Ah 10d 10c", 0},
        // Third player, partner led.
        {"partner's lead holds: lowest", 1, 3, "c", "Ah 9h -- --", "Kh 10h 9s Qs Qd", 1},
        {"second followed above: first beater of the lead", 2, 4, "c", "-- 10s Ks --",
         "Qs As 9h 9d Kd", 0},
        {"second trumped a plain lead: lowest", 4, 2, "c", "9c -- -- Ah", "Kh 10h Qs 9d 10d", 1},
        {"user alone, stand-in of trump: lowest", 2, 4, "c", "-- Ah c0 --", "Kh 9h Qs 9d 10d", 1},
        // Fourth player, partner played second.
        {"partner winning: highest", 1, 4, "c", "10h Ah Kh --", "9h Qh 9s Kd Jh", 1},
        {"partner beaten in suit: lowest", 3, 2, "c", "Ah -- 10h Qh", "Kh 9h 9s 10d Jd", 1},
        {"partner beaten by a trump: lowest", 4, 3, "c", "Kh 9c -- 10h", "Ah 9h Qs Kd 10d", 1},
    });
}

// No hand here can follow suit. The same cards can give different answers for different pairs:
// after an ace and a king of another plain suit, (1, 3) plays slot 1 and (2, 4) slot 2. "Highest
// slot" is meant literally, so the first case plays 9c from slot 4 and keeps Jc.
TEST(ComputerPlay, TrumpsByItsPlaceWithEachPairsOwnTests) {
    expectCases({
        {"second: the trump in the highest slot", 1, 2, "c", "Ah -- -- --", "9d Jc Qs Ks 9c", 4},
        {"second: the same for seat 3", 2, 3, "c", "-- Ah -- --", "Kc Qs 9c 10d Ks", 2},
        {"second: the same for seat 4", 3, 4, "c", "-- -- Ah --", "10c Qs Kd 9c Ks", 3},
        // (1, 3) tests only the first two terms: a third plain suit second falls through.
        {"(1,3) third plain suit: first card", 1, 3, "c", "Ah Kd -- --", "-- Qs 9c Ks 10c", 1},
        {"(2,4) third plain suit: lowest", 2, 4, "c", "-- Ah Kd --", "-- Qs 9c Ks 10c", 2},
        {"(1,3) partner holds: lowest, a trump nine", 1, 3, "c", "Ah 9h -- --", "Qs 9c Ks Ad 10d",
         1},
        {"(2,4) opponent trumped: first trump", 2, 4, "c", "-- Ah 10c --", "Qs Kc 10d 9c Ks", 1},
        // (4, 2) makes no second test: when the lead does not hold, the first trump.
        {"(4,2) lead beaten: first trump", 4, 2, "c", "9c -- -- Ah", "Qs Kc 10d 9c Ks", 1},
        {"(4,2) lead holds: lowest", 4, 2, "c", "9d -- -- Ah", "Qs Kc 10d 9c Ks", 3},
        {"fourth, partner winning: trump in the highest slot", 1, 4, "c", "10h Ah Kh --",
         "9c Qs Jc Ks 10d", 2},
        {"fourth, partner beaten: lowest", 3, 2, "c", "Ah -- 10h Qh", "Kc 9s Qd Jd 10c", 1},
        {"fourth (4,3), partner winning", 4, 3, "c", "Ah 9h -- Kh", "9c Qs Ks 10d 10c", 4},
        {"user alone, stand-in not trump: lowest", 2, 4, "c", "-- Ah h0 --", "Qs Kc 10d 9c Ks", 3},
        {"user alone, stand-in of trump: first trump", 2, 4, "c", "-- Ah c0 --", "Qs Kc 10d 9c Ks",
         1},
    });
}

// Log lines are compared exactly, spaces included. They are expected when seat 3 plays to seat 1's
// lead, but not when seat 3 plays to seat 4's.
TEST(ComputerPlay, DiscardsItsLowestCardAndSeatThreeLogsAfterTheUsersLead) {
    expectCases({
        {"two nines: the lower slot", 3, 4, "h", "-- -- Ad --", "Ks 9s Qs 9c Kc", 1},
        {"fourth player discards too", 4, 3, "h", "As 9s -- Ks", "Qc 10d 9c Jc Kd", 2},
        {"(1,3), the lead holds",
         1,
         3,
         "c",
         "Ah Kd -- --",
         "-- -- Qs 9s Kd",
         3,
         {" hreerer ", " hreerer 1 2"}},
        {"(1,3), the lead is beaten",
         1,
         3,
         "c",
         "9h Ah -- --",
         "-- -- Qs 9s Kd",
         3,
         {" hreerer ", " hreerer 2 2"}},
    });
}

struct PictureCase {
    int turner;
    int turn;
    bool meAlone;
    bool userPlayed;
    std::vector<std::string> suits;
    std::vector<int> franks;
};

// Seats that have not yet played still have a thrown card in the input, as left from an earlier
// trick; in the first case the cards of seats 3 and 4 must not appear. With turner 2 and the user
// alone, seat 1's own slot stays blank while seat 3's still takes the suit of the user's card.
TEST(ComputerPlay, SeesOnlyTheCardsOfThisTrick) {
    const rules::ThrownCard user{"h", 14};
    const rules::ThrownCard left{"s", 9};
    const rules::ThrownCard partner{"d", 12};
    const rules::ThrownCard right{"c", 10};
    const PictureCase cases[] = {
        {1, 3, false, true, {"h", "s", "", ""}, {14, 9, -10, -10}},
        {4, 2, false, true, {"h", "", "", "c"}, {14, -10, -10, 10}},
        {3, 2, false, true, {"h", "", "d", "c"}, {14, -10, 12, 10}},
        // The partner sits out: its slot shows the user's card at no strength.
        {1, 4, true, true, {"h", "s", "h", ""}, {14, 9, 0, -10}},
        {2, 4, true, true, {"", "s", "h", ""}, {-10, 9, 0, -10}},
        // ... or no suit, before the user has played or given up any card.
        {2, 4, true, false, {"", "s", "", ""}, {-10, 9, 0, -10}},
    };
    for (const auto& c : cases) {
        // The array is ordered by seat, 1 to 4; a default ThrownCard stands for a user who has
        // thrown nothing yet.
        const std::array<rules::ThrownCard, 4> thrown = {c.userPlayed ? user : rules::ThrownCard{},
                                                         left, partner, right};
        const rules::TrickPicture t = rules::trickSoFar(thrown, c.turner, c.turn, c.meAlone);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(t.suits[i], c.suits[i]) << c.turner << "," << c.turn << " slot " << i;
            EXPECT_EQ(t.franks[i], c.franks[i]) << c.turner << "," << c.turn << " slot " << i;
        }
    }
}

}  // namespace
