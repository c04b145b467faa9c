#pragma once

#include <array>
#include "rules/suit.h"

namespace rules {

// What a computer seat sees when it chooses a card: its own five slots and the trick so far.
// Strength is always the trump rank (frank); suits are always the printed suits, so the jack
// of trump's colour counts as a card of its own suit here.

struct SeatHand {
    static constexpr int kEmpty = -10;
    std::array<int, 5> entries{};  // card index, or kEmpty for a slot already played
    std::array<Suit, 5> suits{};
    std::array<int, 5> franks{};
    std::array<int, 5> values{};  // card values 1..24, 0 for a slot already played

    bool occupied(int slot) const { return entries[static_cast<std::size_t>(slot)] != kEmpty; }
    Suit suit(int slot) const { return suits[static_cast<std::size_t>(slot)]; }
    int frank(int slot) const { return franks[static_cast<std::size_t>(slot)]; }
    bool isSuit(int slot, Suit s) const { return suit(slot) == s; }
    int count(Suit s) const {
        int n = 0;
        for (int slot = 0; slot < 5; ++slot) {
            n += (occupied(slot) && isSuit(slot, s)) ? 1 : 0;
        }
        return n;
    }
};

// The trick so far, one slot per seat (index seat - 1); a seat that has not played holds the
// suit "" and frank -10.
struct TrickPicture {
    std::array<Suit, 4> suits{};
    std::array<int, 4> franks{-10, -10, -10, -10};

    Suit suit(int slot) const { return suits[static_cast<std::size_t>(slot)]; }
    int frank(int slot) const { return franks[static_cast<std::size_t>(slot)]; }
};

// The trick as the seat in `turn` sees it: the cards of the seats from the leader up to the one
// before it (`thrown[seat - 1]`, the default card for none). While the user plays alone the
// partner sits out, and a fourth player after seats 1 and 2, or after seat 2, sees in the
// partner's slot the suit of the user's last card at frank 0, or no suit when the user has not
// played yet.
struct ThrownCard {
    Suit suit;  // none for a seat that has not played
    int frank = -10;
};
// Written over `trick`, in place: a view built as a value and copied in would be read back
// before its bytes were all stored, and every view asks it.
inline void fillTrickSoFar(const std::array<ThrownCard, 4>& thrown, int turner, int turn,
                           bool meAlone, TrickPicture& trick) {
    trick = TrickPicture{};
    for (int k = turner; k != turn && k >= 1 && k <= 4; k = k % 4 + 1) {
        const ThrownCard& c = thrown[static_cast<std::size_t>(k - 1)];
        trick.suits[static_cast<std::size_t>(k - 1)] = c.suit;
        trick.franks[static_cast<std::size_t>(k - 1)] = c.frank;
    }
    if (meAlone && turn == 4 && (turner == 1 || turner == 2)) {
        trick.suits[2] = thrown[0].suit;
        trick.franks[2] = 0;
    }
}
inline TrickPicture trickSoFar(const std::array<ThrownCard, 4>& thrown, int turner, int turn,
                               bool meAlone) {
    TrickPicture trick;
    fillTrickSoFar(thrown, turner, turn, meAlone, trick);
    return trick;
}

// The card pickers: each returns a slot of the hand, scanning slots 0..4 and skipping played
// ones. Comparisons are strict, so on equal franks the lower slot wins.
namespace pick {
int firstCard(const SeatHand& h);
int lastCard(const SeatHand& h);
int lowestCard(const SeatHand& h);
int lowestOfLed(const SeatHand& h, Suit led);
int highestOfLed(const SeatHand& h, Suit led);
int firstBeater(const SeatHand& h, Suit led, int ledFrank);
int lastTrump(const SeatHand& h, Suit trump);
int firstTrump(const SeatHand& h, Suit trump);
}  // namespace pick

// The trick tests, on slots of the trick picture.
// The card in slot a, played before the card in slot b, still beats it.
bool holdsAgainst(const TrickPicture& t, int a, int b, Suit trump);
// For the fourth player: its partner's card, played second, is winning the trick.
bool partnerWinning(const TrickPicture& t, int leader, int partner, int third, Suit trump);

}  // namespace rules
