#pragma once

// What the user says while trump is made, as the panels' buttons say it: a suit named in the
// second round, the turned card ordered up in the first, or a pass in either.
enum class TrumpCall {
    Hearts = 1,
    Diamonds = 2,
    Clubs = 3,
    Spades = 4,
    OrderUp = 5,
    Pass = 6,
};
