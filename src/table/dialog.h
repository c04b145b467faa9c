#pragma once

#include <array>
#include <cstddef>

// The questions and sheets the table puts in front of the user. Each stands at the screen
// centre while shown (a question of the hand just above the user's hand, where it leaves the
// hand and the turned card in view) and is parked off-screen otherwise; whether one is open is
// answered by the table's record of it (GameManager::isShown), never by looking where its panel
// stands.
enum class Dialog {
    Offer,     // the advertisement offer ("adPanel")
    OrderUp,   // first round: order up or pass ("msgPanel")
    NameSuit,  // second round: name a suit or pass ("trumpPanel")
    GiveUp,    // the user deals: tap the card to give up ("swapCardMsg")
    Alone,     // the maker may go alone ("alonePanel")
    HandOver,  // the score sheet after a hand ("loPanel")
    GameOver,  // the end of the game ("goPanel")
    NoTrump,   // nobody made trump ("noTrumpPanel")
    Leave,     // the user asked to leave the game in progress ("leavePanel")
};
inline constexpr std::size_t kDialogCount = 9;

struct DialogFacts {
    const char* tag;  // the panel's stage object
    bool dims;        // the dimming layer comes up behind it
    bool asks;        // a question of the hand: stands on the "askSpot", undimmed
};

inline constexpr std::array<DialogFacts, kDialogCount> kDialogFacts = {{
    {"adPanel", false, false},
    {"msgPanel", false, true},
    {"trumpPanel", false, true},
    {"swapCardMsg", false, true},
    {"alonePanel", false, true},
    {"loPanel", true, false},
    {"goPanel", true, false},
    {"noTrumpPanel", true, false},
    {"leavePanel", true, false},
}};

inline const DialogFacts& factsOf(Dialog d) {
    return kDialogFacts[static_cast<std::size_t>(d)];
}
