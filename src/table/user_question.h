#pragma once

// What the table waits for the user to answer now. When two are open at once, the first in
// this order is the one to answer (the offer stands over everything).
enum class UserQuestion {
    None,       // nothing: the computer seats are at it, or cards are on their way
    Offer,      // the advertisement offer
    NextHand,   // the score sheet or the game-over panel waits for a tap
    DealAgain,  // nobody made trump
    OrderUp,    // first round
    NameSuit,   // second round
    GiveUp,     // the user deals: the card to give up for the turned card
    Alone,      // the user made trump: alone or with partner
    Play,       // the user's card in a trick
};
