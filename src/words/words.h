#pragma once

#include <array>

// The words the table says, in one place: what the seats call out, the trump chip, the trick's
// winner, the end of a game. The layout measures its texts from here, and a second language is
// a second copy of this file.
namespace words {

// The seats as the table names them, seat 1..4 (index seat - 1).
inline constexpr std::array<const char*, 4> kSeats = {"You", "Left", "Partner", "Right"};

// What a seat calls out while trump is made.
inline constexpr const char* kPass = "Pass";
inline constexpr const char* kOrderItUp = "I Order it Up";
inline constexpr const char* kISet = "I Set ";  // followed by the suit's name
inline constexpr const char* kTakingItUp = "Taking it up";

// The suits' names in the calls, hearts, diamonds, clubs, spades.
inline constexpr const char* kHeart = "Heart";
inline constexpr const char* kDiamond = "Diamond";
inline constexpr const char* kClub = "Club";
inline constexpr const char* kSpade = "Spade";

// Under the trump's picture: who made it, alone or not (index seat - 1). One text each, so that
// the chip, looked at every frame, is written only when it changes.
inline constexpr std::array<std::array<const char*, 2>, 4> kTrumpChip = {{
    {"Trump\nYou", "Trump\nYou, alone"},
    {"Trump\nLeft", "Trump\nLeft, alone"},
    {"Trump\nPartner", "Trump\nPartner, alone"},
    {"Trump\nRight", "Trump\nRight, alone"},
}};

// The badges, and what a tap on one says.
inline constexpr const char* kMaker = "Maker";
inline constexpr const char* kDefender = "Defender";
// Beside a hand's points on the score sheet, for the team that scored them.
inline constexpr const char* kMakerMark = " Maker";
inline constexpr const char* kDefenderMark = " Defender";

// A card the user may not play: "Follow ♥".
inline constexpr const char* kFollow = "Follow ";

// Said at the trick, by the winner's card, while the trick stays on show (index seat - 1).
inline constexpr std::array<const char*, 4> kTakesTheTrick = {
    "You take the trick", "Left takes the trick", "Partner takes the trick",
    "Right takes the trick"};

// The score sheet's columns besides "Us" and "Them": who made trump in which suit, and the
// tricks of each side ("3-2", ours first). A hand played alone says so after the suit.
inline constexpr const char* kSheetTrump = "Trump";
inline constexpr const char* kSheetTricks = "Tricks";
inline constexpr const char* kSheetAlone = " alone";
inline constexpr const char* kTricksApart = "\u2013";

// The end of the game: "Game Over (10 vs 6)" and the result.
inline constexpr const char* kGameOver = "Game Over (";
inline constexpr const char* kVersus = " vs ";
inline constexpr const char* kGameOverEnd = ")";
inline constexpr const char* kTeamWins = "Your Team Wins!!";
inline constexpr const char* kTeamLost = "Your Team Lost!!";
inline constexpr const char* kDraw = "It's a Draw!!";
// Below the result: the player's current winning streak, this game counted.
inline constexpr const char* kStreak = "Winning streak: ";

}  // namespace words
