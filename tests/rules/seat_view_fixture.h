/*
 * Builds the view a seat is given from a few words, so that a test can state a position in one
 * table row. viewOf copies the bidding facts, parses the hand, then replays the tricks through
 * trickWinner to get winners, trick counts and the suit led. The legal slots come last because
 * they depend on both the hand and that suit.
 */
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "card_names.h"
#include "rules/legal.h"
#include "rules/seat_decisions.h"
#include "rules/trick_rules.h"

// A seat's view written as a player would tell it: the seat, the dealer, the cards in hand
// and the tricks so far, each as the four seats' cards ("--" for none yet or sitting out).
struct TrickWords {
    int leader;
    const char* cards;  // seat 1 .. seat 4
};

// Tests fill this with designated initializers, which C++ accepts only in the order of
// declaration, so reordering the fields breaks them.
struct ViewWords {
    int seat = 1;
    int dealer = 4;
    const char* hand = "";
    const char* turned = "9h";
    const char* trump = "";  // "" while trump is being made
    int maker = 0;
    int aloneSeat = 0;
    bool turnedDown = false;
    int passes = 0;
    const char* discard = "";
    std::vector<TrickWords> tricks = {};
    rules::Variant variant = {};
};

inline rules::SeatView viewOf(const ViewWords& w) {
    rules::SeatView v;
    v.seat = w.seat;
    v.dealer = w.dealer;
    v.trump = w.trump;
    v.turnedCard = valueOf(w.turned);
    v.turnedSuit = rules::suitOf(v.turnedCard);
    v.turnedDown = w.turnedDown;
    v.passes = w.passes;
    v.maker = w.maker;
    v.aloneSeat = w.aloneSeat;
    v.discard = std::string(w.discard).empty() ? 0 : valueOf(w.discard);
    v.variant = w.variant;

    std::istringstream in(w.hand);
    std::string name;
    for (std::size_t slot = 0; slot < 5; ++slot) {
        // Once the words run out the read keeps failing, so a short hand leaves its remaining
        // slots empty.
        if (!(in >> name) || name == "--") {
            v.hand.entries[slot] = rules::SeatHand::kEmpty;
            continue;
        }
        const NamedCard c = parseCard(name);
        v.hand.entries[slot] = static_cast<int>(slot);
        v.hand.suits[slot] = c.suit;
        v.hand.franks[slot] =
            std::string(w.trump).empty() ? 0 : rules::trumpRank(c.suit, c.rank, w.trump);
        v.hand.values[slot] = valueOf(name);
    }

    v.turner = w.dealer % 4 + 1;  // bidding: the seat after the dealer
    for (const TrickWords& t : w.tricks) {
        // tricksPlayed moves on only after a full trick, so an unfinished one has to be the last
        // listed; another after it would land in the same entry.
        rules::SeenTrick& seen = v.tricks[static_cast<std::size_t>(v.tricksPlayed)];
        seen.leader = t.leader;
        std::istringstream cardsIn(t.cards);
        std::vector<rules::SeatCard> played;
        for (int seat = 1; seat <= 4 && cardsIn >> name; ++seat) {
            if (name != "--") {
                seen.values[static_cast<std::size_t>(seat - 1)] = valueOf(name);
            }
        }
        // The words are in seat order, but trickWinner and led need the card led first: with
        // leader 4 the walk is 4, 1, 2, 3.
        for (int i = 0, seat = t.leader; i < 4; ++i, seat = seat % 4 + 1) {
            const int value = seen.values[static_cast<std::size_t>(seat - 1)];
            if (value != 0) {
                played.push_back(
                    {seat,
                     {std::string(rules::suitOf(value)),
                      rules::trumpRank(rules::suitOf(value), rules::rankOf(value), w.trump)}});
            }
        }
        const int inTrick = w.aloneSeat != 0 ? 3 : 4;
        if (static_cast<int>(played.size()) == inTrick) {
            seen.winner = rules::trickWinner(played, w.trump);
            // Partners share a count: seats 1 and 3 at index 0, seats 2 and 4 at index 1.
            ++v.tricksWon[static_cast<std::size_t>((seen.winner - 1) % 2)];
            ++v.tricksPlayed;
        } else {
            v.turner = t.leader;
            v.led = played.empty() ? rules::Suit() : rules::Suit(played.front().card.suit);
        }
    }
    // With trump made and no card of this trick down yet, the seat leads it.
    const bool playing = !std::string(w.trump).empty();
    if (playing && v.tricksPlayed < 5 &&
        v.tricks[static_cast<std::size_t>(v.tricksPlayed)].leader == 0) {
        v.tricks[static_cast<std::size_t>(v.tricksPlayed)].leader = w.seat;
        v.turner = w.seat;
    }
    v.legal = rules::legalSlots(v.hand, v.led);
    return v;
}
