#pragma once

#include <sstream>
#include <string>

#include "cards/card_value.h"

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
