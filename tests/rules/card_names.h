#pragma once

#include <sstream>
#include <string>

#include "rules/card_set.h"
#include "rules/card_value.h"
#include "rules/seat_view.h"

// Cards named as a player writes them: "9h", "10s", "Jd", "Qc", "Kh", "As".
struct NamedCard {
    std::string suit;
    int rank;
};

inline NamedCard parseCard(const std::string& name) {
    const std::string rank = name.substr(0, name.size() - 1);
    const std::string suit = name.substr(name.size() - 1);
    const int r = rank == "J"   ? 11
                  : rank == "Q" ? 12
                  : rank == "K" ? 13
                  : rank == "A" ? 14
                                : std::stoi(rank);
    return {suit, r};
}

// The card value 1..24 of a named card.
inline int valueOf(const std::string& name) {
    const NamedCard c = parseCard(name);
    const int block = c.suit == "c" ? 0 : c.suit == "d" ? 6 : c.suit == "h" ? 12 : 18;
    return block + (c.rank == 14 ? 1 : c.rank - 7);
}

// A hand or a trick written as words: a card name, "--" for an empty slot, or a suit letter
// followed by 0 ("h0") for the partner's stand-in while the user plays alone.
inline rules::SeatHand handOf(const std::string& words, const std::string& trump) {
    rules::SeatHand h;
    std::istringstream in(words);
    std::string w;
    for (std::size_t slot = 0; slot < 5 && in >> w; ++slot) {
        if (w == "--") {
            h.entries[slot] = rules::SeatHand::kEmpty;
            continue;
        }
        const NamedCard c = parseCard(w);
        h.entries[slot] = static_cast<int>(slot);
        h.suits[slot] = c.suit;
        h.franks[slot] = rules::trumpRank(c.suit, c.rank, trump);
    }
    return h;
}

inline rules::TrickPicture trickOf(const std::string& words, const std::string& trump) {
    rules::TrickPicture t;
    std::istringstream in(words);
    std::string w;
    for (std::size_t slot = 0; slot < 4 && in >> w; ++slot) {
        if (w == "--") {
            continue;
        }
        if (w.size() == 2 && w[1] == '0') {
            t.suits[slot] = w.substr(0, 1);
            t.franks[slot] = 0;
            continue;
        }
        const NamedCard c = parseCard(w);
        t.suits[slot] = c.suit;
        t.franks[slot] = rules::trumpRank(c.suit, c.rank, trump);
    }
    return t;
}

// The cards named in `words` ("Jh Ah 9c"), as a set of card values.
inline rules::CardSet setOf(const std::string& words) {
    rules::CardSet set = 0;
    std::istringstream in(words);
    for (std::string name; in >> name;) {
        set |= rules::cardBit(valueOf(name));
    }
    return set;
}
