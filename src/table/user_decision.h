#pragma once

#include <cstdint>
#include <string>

#include "table/user_question.h"

// One answer of the user to the table, as a saved game keeps it: by what it says, never by
// where it was tapped or which slot of the hand held the card (the hand's order is a setting).
struct UserDecision {
    UserQuestion question;
    // Offer: "no thanks" or "watched"; OrderUp: "order" or "pass"; NameSuit: the suit letter or
    // "pass"; GiveUp and Play: the card's name ("9c" ... "As", "10h"); Alone: "alone" or
    // "with partner"; NextHand and DealAgain: "".
    std::string answer;
    // How far the game's random stream had come when the answer was given, the draws the user's
    // seat made for it included (the built-in player draws its card).
    std::uint64_t drawn = 0;

    friend bool operator==(const UserDecision&, const UserDecision&) = default;
};
