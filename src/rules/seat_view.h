#pragma once

#include <array>
#include <string>
#include <string_view>

// What a computer seat sees when it chooses a card: its own five slots and the trick so far.
// Strength is always the trump rank (frank); suits are always the printed suits, so the jack
// of trump's colour counts as a card of its own suit here.

// Whether two suits are the same. A suit is one letter or none, so the letters are compared as
// characters first: the decisions compare suits all the time.
inline bool sameSuit(const std::string& a, const std::string& b) {
    return a.size() == b.size() && (a.empty() || (a[0] == b[0] && (a.size() == 1 || a == b)));
}

struct SeatHand {
    static constexpr int kEmpty = -10;
    std::array<int, 5> entries{};  // card index, or kEmpty for a slot already played
    std::array<std::string, 5> suits;
    std::array<int, 5> franks{};

    bool occupied(int slot) const { return entries[static_cast<std::size_t>(slot)] != kEmpty; }
    const std::string& suit(int slot) const { return suits[static_cast<std::size_t>(slot)]; }
    int frank(int slot) const { return franks[static_cast<std::size_t>(slot)]; }
    bool isSuit(int slot, const std::string& s) const { return sameSuit(suit(slot), s); }
    int count(const std::string& suit) const;
};

// The trick so far, one slot per seat (index seat - 1); a seat that has not played holds the
// suit "" and frank -10.
struct TrickPicture {
    std::array<std::string, 4> suits{"", "", "", ""};
    std::array<int, 4> franks{-10, -10, -10, -10};

    const std::string& suit(int slot) const { return suits[static_cast<std::size_t>(slot)]; }
    int frank(int slot) const { return franks[static_cast<std::size_t>(slot)]; }
};

// The trick as the seat in `turn` sees it: the cards of the seats from the leader up to the one
// before it (`thrown[seat - 1]`, null for none). While the user plays alone the partner sits
// out, and a fourth player after seats 1 and 2, or after seat 2, sees in the partner's slot the
// suit of the user's last card at frank 0, or no suit when the user has not played yet.
struct ThrownCard {
    std::string_view suit;
    int frank;
};
TrickPicture trickSoFar(const std::array<const ThrownCard*, 4>& thrown, int turner, int turn,
                        bool meAlone);

// The card pickers: each returns a slot of the hand, scanning slots 0..4 and skipping played
// ones. Comparisons are strict, so on equal franks the lower slot wins.
namespace pick {
int firstCard(const SeatHand& h);
int lastCard(const SeatHand& h);
int lowestCard(const SeatHand& h);
int lowestOfLed(const SeatHand& h, const std::string& led);
int highestOfLed(const SeatHand& h, const std::string& led);
int firstBeater(const SeatHand& h, const std::string& led, int ledFrank);
int lastTrump(const SeatHand& h, const std::string& trump);
int firstTrump(const SeatHand& h, const std::string& trump);
}  // namespace pick

// The trick tests, on slots of the trick picture.
// The card in slot a, played before the card in slot b, still beats it.
bool holdsAgainst(const TrickPicture& t, int a, int b, const std::string& trump);
// For the fourth player: its partner's card, played second, is winning the trick.
bool partnerWinning(const TrickPicture& t, int leader, int partner, int third,
                    const std::string& trump);
