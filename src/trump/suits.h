#pragma once

#include <array>
#include <string_view>

#include "table/trump_call.h"
#include "words/words.h"

// What the table knows of each suit, in one place: its letter, its name in the calls at the
// table, the tags of its picture and of its button on the second-round panel, and what that
// button says to setTrump.
struct SuitFacts {
    const char* letter;
    const char* name;
    const char* symbol;  // the suit's sign in the table's own words ("Follow ♥")
    const char* picture;
    const char* button;
    TrumpCall call;
};

inline constexpr std::array<SuitFacts, 4> kSuitFacts = {{
    {"h", words::kHeart, "\u2665", "heart", "hBtn", TrumpCall::Hearts},
    {"d", words::kDiamond, "\u2666", "diamond", "dBtn", TrumpCall::Diamonds},
    {"c", words::kClub, "\u2663", "club", "cBtn", TrumpCall::Clubs},
    {"s", words::kSpade, "\u2660", "spade", "sBtn", TrumpCall::Spades},
}};

// The facts of a suit letter, or null for anything but "h", "d", "c", "s".
inline const SuitFacts* suitFacts(std::string_view letter) {
    for (const SuitFacts& s : kSuitFacts) {
        if (letter == s.letter) {
            return &s;
        }
    }
    return nullptr;
}

// The suit that a call names, or null for a call that names none.
inline const SuitFacts* suitByCall(TrumpCall call) {
    for (const SuitFacts& s : kSuitFacts) {
        if (call == s.call) {
            return &s;
        }
    }
    return nullptr;
}
