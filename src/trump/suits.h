#pragma once

#include <array>
#include <string_view>

// What the table knows of each suit, in one place: its letter, its name in the calls at the
// table, the tags of its picture and of its button on the second-round panel, and the code that
// button passes to setTrump.
struct SuitFacts {
    const char* letter;
    const char* name;
    const char* symbol;  // the suit's sign in the table's own words ("Follow ♥")
    const char* picture;
    const char* button;
    int code;
};

inline constexpr std::array<SuitFacts, 4> kSuitFacts = {{
    {"h", "Heart", "\u2665", "heart", "hBtn", 1},
    {"d", "Diamond", "\u2666", "diamond", "dBtn", 2},
    {"c", "Club", "\u2663", "club", "cBtn", 3},
    {"s", "Spade", "\u2660", "spade", "sBtn", 4},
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

// The suit that setTrump's code 1..4 names, or null for any other code.
inline const SuitFacts* suitByCode(int code) {
    for (const SuitFacts& s : kSuitFacts) {
        if (code == s.code) {
            return &s;
        }
    }
    return nullptr;
}
