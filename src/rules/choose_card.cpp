#include "rules/choose_card.h"

#include <array>

namespace rules {

namespace {

enum class Position { Second, Third, Fourth };

// Where a following seat stands in the trick, and which slots of the trick picture its rules
// read: L the leader, S the second player (third position), P the partner and O the third
// player (fourth position). The last fields are the rules that differ from pair to pair.
struct Seating {
    int turner;
    int turn;
    Position position;
    int leader;
    int second;          // S for the third position, P for the fourth
    int third;           // O for the fourth position
    bool fullHoldsTest;  // third position, trump case: test 1 is the whole holdsAgainst
    bool logsDiscard;    // the discard writes its " hreerer " lines
};

constexpr std::array<Seating, 9> kSeatings = {{
    {1, 2, Position::Second, 0, -1, -1, true, false},
    {2, 3, Position::Second, 1, -1, -1, true, false},
    {3, 4, Position::Second, 2, -1, -1, true, false},
    {1, 3, Position::Third, 0, 1, -1, false, true},
    {2, 4, Position::Third, 1, 2, -1, true, false},
    {4, 2, Position::Third, 3, 0, -1, true, false},
    {1, 4, Position::Fourth, 0, 1, 2, true, false},
    {3, 2, Position::Fourth, 2, 3, 0, true, false},
    {4, 3, Position::Fourth, 3, 0, 1, true, false},
}};

const Seating* seatingOf(int turner, int turn) {
    for (const Seating& s : kSeatings) {
        if (s.turner == turner && s.turn == turn) {
            return &s;
        }
    }
    return nullptr;
}

// The seat holds a card of the led suit.
int follow(const SeatHand& h, const TrickPicture& t, const Seating& s, Suit led, int ledFrank,
           Suit trump) {
    switch (s.position) {
        case Position::Second:
            return pick::firstBeater(h, led, ledFrank);
        case Position::Third: {
            const int L = s.leader;
            const int S = s.second;
            if (holdsAgainst(t, L, S, trump)) {
                return pick::lowestOfLed(h, led);
            }
            if (t.suit(S) == t.suit(L) && t.frank(S) > t.frank(L)) {
                return pick::firstBeater(h, led, ledFrank);
            }
            if (t.suit(L) != trump && t.suit(S) == trump) {
                return pick::lowestOfLed(h, led);
            }
            return -1;
        }
        case Position::Fourth:
            return partnerWinning(t, s.leader, s.second, s.third, trump)
                       ? pick::highestOfLed(h, led)
                       : pick::lowestOfLed(h, led);
    }
    return -1;
}

// The seat is void in the led suit but holds a card of the trump suit.
int trumpIn(const SeatHand& h, const TrickPicture& t, const Seating& s, Suit trump) {
    switch (s.position) {
        case Position::Second:
            return pick::lastTrump(h, trump);
        case Position::Third: {
            const int L = s.leader;
            const int S = s.second;
            const bool leadHolds = s.fullHoldsTest
                                       ? holdsAgainst(t, L, S, trump)
                                       : (t.suit(L) == trump && t.suit(S) != trump) ||
                                             (t.suit(L) == t.suit(S) && t.frank(L) > t.frank(S));
            if (leadHolds) {
                return pick::lowestCard(h);
            }
            // After the whole holdsAgainst has failed the second card always beats the lead;
            // after the narrower test it may not, and then the first card goes.
            const bool secondBeats = (t.suit(L) != trump && t.suit(S) == trump) ||
                                     (t.suit(S) == t.suit(L) && t.frank(S) > t.frank(L));
            return secondBeats ? pick::firstTrump(h, trump) : -1;
        }
        case Position::Fourth:
            return partnerWinning(t, s.leader, s.second, s.third, trump) ? pick::lastTrump(h, trump)
                                                                         : pick::lowestCard(h);
    }
    return -1;
}

// The seat holds neither the led suit nor trump: its lowest card goes.
int discard(const SeatHand& h, const TrickPicture& t, const Seating& s, Suit trump,
            std::vector<std::string>* log) {
    if (s.logsDiscard && log != nullptr) {
        log->push_back(" hreerer ");
        const std::string branch = holdsAgainst(t, 0, 1, trump) ? " hreerer 1 " : " hreerer 2 ";
        log->push_back(branch + std::to_string(pick::firstCard(h)));
    }
    return pick::lowestCard(h);
}

}  // namespace

int chooseCardSlot(const SeatHand& hand, const TrickPicture& trick, int turner, int turn,
                   Suit trump, std::vector<std::string>* log) {
    if (turner == turn) {
        return pick::lastCard(hand);
    }
    const Seating* seating = seatingOf(turner, turn);
    if (seating == nullptr) {
        return pick::firstCard(hand);
    }
    Suit led = trick.suit(turner - 1);
    const int ledFrank = trick.frank(turner - 1);
    int slot = -1;
    if (hand.count(led) > 0) {
        slot = follow(hand, trick, *seating, led, ledFrank, trump);
    } else if (hand.count(trump) > 0) {
        slot = trumpIn(hand, trick, *seating, trump);
    } else {
        slot = discard(hand, trick, *seating, trump, log);
    }
    return slot >= 0 ? slot : pick::firstCard(hand);
}

}  // namespace rules
